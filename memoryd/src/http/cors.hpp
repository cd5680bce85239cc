#pragma once

#include <string>
#include <string_view>

namespace memoryd {

// Origins whose pages may read the service's answers: Tavren's own asset origin and pages on
// this machine's loopback over plain http (any port), which is where the interface is
// developed in a browser. Exact matches only; "http://localhost.example" is not loopback.
bool is_allowed_origin(std::string_view origin);

struct PreflightVerdict {
    bool allowed = false;
    std::string reason;  // why not, when not allowed
};

// Decides a CORS preflight: the origin must be allowed, the method GET or HEAD (POST where
// `post_path`: the path takes one), and every requested header one the service accepts
// (Content-Type and the always-safe ones).
PreflightVerdict judge_preflight(std::string_view origin, std::string_view method,
                                 std::string_view requested_headers, bool post_path = false);

}  // namespace memoryd
