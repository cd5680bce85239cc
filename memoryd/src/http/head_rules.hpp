#pragma once

#include <cstddef>
#include <string_view>

#include "service/message.hpp"

namespace memoryd {

// What one request head may be: enough for every request a browser sends to this service,
// little enough that no client can make it hold much memory.
struct HeadLimits {
    std::size_t max_line = 8 * 1024;   // the request line (method, target, version)
    std::size_t max_head = 16 * 1024;  // the whole head, request line included
    std::size_t max_headers = 64;
};

// The status that refuses a head the HTTP library handed over (400, 414, 431, 505), or 0 when
// it may go on. Refused: heads past the limits; a target that is neither a path nor "*", or
// holds control characters; a header name that is no token or a value with CR, LF or NUL; and
// a second Host, Content-Length or Transfer-Encoding, each of which lets two readers of one
// connection see different requests.
int head_refusal(const HttpRequest& request, std::string_view version,
                 const HeadLimits& limits = {});

}  // namespace memoryd
