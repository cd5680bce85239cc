/*
 * Checks a parsed request head and returns the status to refuse it with, or 0 to accept it. Sizes
 * are tested first, then the version, then the characters of each part, so an oversized head is
 * refused before its contents are examined.
 */
#include "head_rules.hpp"

#include <array>

namespace memoryd {
namespace {

// RFC 9110 token characters, which header names and methods are made of.
bool is_token(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // The cast matters: where char is signed, bytes above 127 would otherwise be negative.
        if (u <= 32 || u >= 127 ||
            std::string_view("\"(),/:;<=>?@[\\]{}").find(c) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool is_plain_target(std::string_view target) {
    if (target.empty() || (target.front() != '/' && target != "*")) {
        return false;
    }
    for (const char c : target) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 32 || u == 127) {
            return false;
        }
    }
    return true;
}

}  // namespace

int head_refusal(const HttpRequest& request, std::string_view version, const HeadLimits& limits) {
    // The 2 stands for the spaces between the parts: "GET / HTTP/1.1" is 3 + 1 + 8 + 2 = 14.
    const std::size_t line = request.method.size() + request.target.size() + version.size() + 2;
    if (line > limits.max_line) {
        return 414;
    }
    if (request.headers.size() > limits.max_headers) {
        return 431;
    }
    // Adds the line's CR LF, making 16 in that example; a "host" header with a value of 9 bytes
    // adds 17.
    std::size_t head = line + 2;
    for (const auto& [name, value] : request.headers) {
        head += name.size() + value.size() + 4;  // ": " and CR LF
    }
    if (head > limits.max_head) {
        return 431;
    }
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        return version.starts_with("HTTP/") ? 505 : 400;
    }
    if (!is_token(request.method) || !is_plain_target(request.target)) {
        return 400;
    }
    constexpr std::array<std::string_view, 3> kFraming = {"host", "content-length",
                                                          "transfer-encoding"};
    std::array<int, kFraming.size()> seen{};
    for (const auto& [name, value] : request.headers) {
        // The explicit length keeps the NUL in the set, where a plain literal would end before it.
        if (!is_token(name) ||
            value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            return 400;
        }
        for (std::size_t i = 0; i < kFraming.size(); ++i) {
            // A second header of the same framing name is refused even when both values agree.
            if (name == kFraming[i] && ++seen[i] > 1) {
                return 400;
            }
        }
    }
    return 0;
}

}  // namespace memoryd
