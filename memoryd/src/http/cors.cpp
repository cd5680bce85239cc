/*
 * Decides which web origins may read answers and whether a preflight passes. An origin must equal
 * a known one or be a loopback origin followed by a port. A preflight is judged by origin, then
 * method, then headers, and the first failure gives the reason.
 */
#include "cors.hpp"

#include "engine/text.hpp"

#include <algorithm>
#include <array>

namespace memoryd {
namespace {

constexpr std::string_view kAppOrigin = "tavren://localhost";
constexpr std::array<std::string_view, 3> kLoopbackOrigins = {"http://127.0.0.1",
                                                              "http://localhost", "http://[::1]"};
constexpr std::array<std::string_view, 4> kAcceptedHeaders = {
    "content-type", "accept", "accept-language", "content-language"};

bool is_port(std::string_view text) {
    // Five digits at most, checked before the conversion, so std::stoi cannot overflow or meet a
    // non-digit. "5173" passes; "080", "0" and "65536" do not.
    if (text.empty() || text.size() > 5 || text.front() == '0' ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    return std::stoi(std::string(text)) <= 65535;
}

}  // namespace

bool is_allowed_origin(std::string_view origin) {
    if (origin == kAppOrigin) {
        return true;
    }
    for (const auto base : kLoopbackOrigins) {
        if (origin == base) {
            return true;
        }
        if (origin.starts_with(base) && origin.size() > base.size() + 1 &&
            origin[base.size()] == ':' && is_port(origin.substr(base.size() + 1))) {
            return true;
        }
    }
    return false;
}

bool method_listed(std::string_view methods, std::string_view method) {
    while (!methods.empty()) {
        const auto comma = methods.find(',');
        // An empty method must not match an empty item, as in "GET,,HEAD".
        if (trim(methods.substr(0, comma)) == method && !method.empty()) {
            return true;
        }
        if (comma == std::string_view::npos) {
            break;
        }
        // "GET, HEAD" leaves " HEAD", whose space the trim removes.
        methods.remove_prefix(comma + 1);
    }
    return false;
}

PreflightVerdict judge_preflight(std::string_view origin, std::string_view method,
                                 std::string_view requested_headers,
                                 std::string_view allowed_methods) {
    if (!is_allowed_origin(origin)) {
        return {false, "Origin not allowed"};
    }
    if (!method_listed(allowed_methods, method)) {
        return {false, "Method not allowed"};
    }
    while (!requested_headers.empty()) {
        const auto comma = requested_headers.find(',');
        // Header names ignore case, so they are lowered to match the list. Without a comma, the
        // rest of the text is the last item.
        const std::string header = ascii_lower(trim(requested_headers.substr(0, comma)));
        if (!header.empty() && std::find(kAcceptedHeaders.begin(), kAcceptedHeaders.end(),
                                         header) == kAcceptedHeaders.end()) {
            return {false, "Header not allowed: " + header};
        }
        if (comma == std::string_view::npos) {
            break;
        }
        requested_headers.remove_prefix(comma + 1);
    }
    return {true, {}};
}

}  // namespace memoryd
