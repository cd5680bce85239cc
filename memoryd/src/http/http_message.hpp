#pragma once

#include <string>

#include "service/message.hpp"

namespace memoryd {

// The bytes of `response` on the wire. A HEAD answer carries the length of the body it leaves
// out; `keep_alive` false adds "Connection: close".
std::string serialize_response(const HttpResponse& response, bool head, bool keep_alive);

}  // namespace memoryd
