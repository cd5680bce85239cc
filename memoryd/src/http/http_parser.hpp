#pragma once

#include <cstddef>
#include <string_view>

#include "service/message.hpp"

namespace memoryd {

// What one request may be: enough for every request a browser sends to this service, little
// enough that no client can make it hold much memory.
struct RequestLimits {
    std::size_t max_line = 8 * 1024;   // the request line (method, target, version)
    std::size_t max_head = 16 * 1024;  // the whole head, request line included
    std::size_t max_headers = 64;
};

struct ParsedRequest {
    enum class State { incomplete, complete, failed };
    State state = State::incomplete;
    std::size_t consumed = 0;  // bytes of the head, when complete
    int status = 0;            // when failed: 400, 414, 431 or 505
    HttpRequest request;
};

// Reads a request head from the start of `buffer`: complete once its empty line arrived,
// incomplete while it may still grow within the limits, failed otherwise.
ParsedRequest parse_request(std::string_view buffer, const RequestLimits& limits = {});

}  // namespace memoryd
