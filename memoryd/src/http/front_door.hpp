#pragma once

#include <optional>

#include "service/message.hpp"
#include "service/routes.hpp"

namespace memoryd {

// Every request's way in, whatever carried it: the method, Host and body rules and CORS
// preflights are settled here, the rest goes to the service, and every answer, refusals
// included, carries the CORS headers its origin may read. Safe from many threads at once.
HttpResponse answer_request(ServiceContext& context, const HttpRequest& request);

// The answer of the door alone, when it has one (a refusal or a preflight): cheap enough for
// the event thread. Nothing when the request is one for the service.
std::optional<HttpResponse> answer_at_door(const ServiceContext& context,
                                           const HttpRequest& request);

}  // namespace memoryd
