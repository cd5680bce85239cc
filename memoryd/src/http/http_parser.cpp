#include "http_parser.hpp"

#include "engine/text.hpp"
#include "service/query_string.hpp"

namespace memoryd {
namespace {

// RFC 9110 token characters, which header names and methods are made of.
bool is_token_char(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127) {
        return false;
    }
    return std::string_view("\"(),/:;<=>?@[\\]{}").find(c) == std::string_view::npos;
}

bool is_token(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (!is_token_char(c)) {
            return false;
        }
    }
    return true;
}

ParsedRequest failure(int status) {
    ParsedRequest out;
    out.state = ParsedRequest::State::failed;
    out.status = status;
    return out;
}

// The next line of `head` from `pos` (without its CR LF or bare LF); advances `pos`.
std::string_view next_line(std::string_view head, std::size_t& pos) {
    const std::size_t end = head.find('\n', pos);
    std::string_view line = head.substr(pos, end - pos);
    pos = end == std::string_view::npos ? head.size() : end + 1;
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Where the head ends (just past its empty line), or npos.
std::size_t head_end(std::string_view buffer) {
    std::size_t pos = 0;
    while (pos < buffer.size()) {
        const std::size_t lf = buffer.find('\n', pos);
        if (lf == std::string_view::npos) {
            return std::string_view::npos;
        }
        const std::size_t length = lf - pos;
        if (length == 0 || (length == 1 && buffer[pos] == '\r')) {
            return pos == 0 ? std::string_view::npos : lf + 1;
        }
        pos = lf + 1;
    }
    return std::string_view::npos;
}

}  // namespace

ParsedRequest parse_request(std::string_view buffer, const RequestLimits& limits) {
    // Empty lines before a request are allowed (RFC 9112 2.2).
    std::size_t skipped = 0;
    while (skipped < buffer.size() && (buffer[skipped] == '\r' || buffer[skipped] == '\n')) {
        ++skipped;
    }
    if (skipped > limits.max_head) {
        return failure(400);
    }
    const std::string_view rest = buffer.substr(skipped);
    const std::size_t end = head_end(rest);
    if (end == std::string_view::npos) {
        const std::size_t first_lf = rest.find('\n');
        if (first_lf == std::string_view::npos && rest.size() > limits.max_line) {
            return failure(414);
        }
        if (rest.size() > limits.max_head) {
            return failure(first_lf > limits.max_line ? 414 : 431);
        }
        return {};
    }
    if (end > limits.max_head) {
        return failure(rest.find('\n') > limits.max_line ? 414 : 431);
    }
    const std::string_view head = rest.substr(0, end);
    std::size_t pos = 0;
    const std::string_view line = next_line(head, pos);
    if (line.size() > limits.max_line) {
        return failure(414);
    }
    const std::size_t sp1 = line.find(' ');
    const std::size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
    if (sp2 == std::string_view::npos || line.find(' ', sp2 + 1) != std::string_view::npos) {
        return failure(400);
    }
    const std::string_view method = line.substr(0, sp1);
    const std::string_view target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    const std::string_view version = line.substr(sp2 + 1);
    if (!is_token(method) || target.empty()) {
        return failure(400);
    }
    if (!version.starts_with("HTTP/") || version.size() != 8 || version[6] != '.') {
        return failure(400);
    }
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        return failure(505);
    }
    if (target.front() != '/' && target != "*") {
        return failure(400);
    }
    for (const char c : target) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 32 || u == 127) {
            return failure(400);
        }
    }

    ParsedRequest out;
    HttpRequest& request = out.request;
    request.method = std::string(method);
    request.target = std::string(target);
    request.http10 = version == "HTTP/1.0";
    const std::size_t question = target.find('?');
    request.path = percent_decode(target.substr(0, question), false);
    if (question != std::string_view::npos) {
        request.params = parse_query(target.substr(question + 1));
    }
    while (pos < head.size()) {
        const std::string_view field = next_line(head, pos);
        if (field.empty()) {
            break;
        }
        if (request.headers.size() == limits.max_headers) {
            return failure(431);
        }
        const std::size_t colon = field.find(':');
        // A field without a name, with white space before its colon, or folded onto a
        // continuation line is refused: each can smuggle a second reading of the request.
        if (colon == std::string_view::npos || !is_token(field.substr(0, colon))) {
            return failure(400);
        }
        const std::string_view value = trim(field.substr(colon + 1));
        for (const char c : value) {
            if (c == '\0' || c == '\r' || c == '\n') {
                return failure(400);
            }
        }
        request.headers.emplace_back(ascii_lower(field.substr(0, colon)), std::string(value));
    }
    out.state = ParsedRequest::State::complete;
    out.consumed = skipped + end;
    return out;
}

}  // namespace memoryd
