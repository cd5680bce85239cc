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

// Whether `method` is one of the comma-separated `methods` ("GET, HEAD, DELETE").
bool method_listed(std::string_view methods, std::string_view method);

// Decides a CORS preflight: the origin must be allowed, the method one the path takes
// (`allowed_methods`, as methods_of() lists them), and every requested header one the service
// accepts (Content-Type and the always-safe ones).
PreflightVerdict judge_preflight(std::string_view origin, std::string_view method,
                                 std::string_view requested_headers,
                                 std::string_view allowed_methods = "GET, HEAD");

}  // namespace memoryd
