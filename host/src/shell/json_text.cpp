/*
 * Copies JSON text in one left-to-right pass, swapping each unpaired surrogate escape for the
 * escape of the replacement character. The pass tracks whether it is inside a string, since only
 * there does a backslash begin an escape; escaped_unit decodes the escape and the two range tests
 * decide whether it is kept.
 */
#include "shell/json_text.hpp"

#include <optional>

namespace tavren {
namespace {

// The code unit of a "\uXXXX" escape starting at `at`, if there is one.
std::optional<unsigned> escaped_unit(std::string_view text, std::size_t at) {
    // The length test comes first so that the index reads stay in bounds; an escape cut short by
    // the end of the text counts as none.
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u')
        return std::nullopt;
    unsigned unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const char c = text[i];
        unit <<= 4;
        if (c >= '0' && c <= '9') {
            unit |= static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            unit |= static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            unit |= static_cast<unsigned>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
    }
    return unit;
}

bool is_high(unsigned unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool is_low(unsigned unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::string with_lone_surrogates_replaced(std::string_view text) {
    std::string out;
    // Each step writes as many characters as it reads, the replacement being 6 for 6, so this
    // reservation is enough.
    out.reserve(text.size());
    bool in_string = false;
    for (std::size_t at = 0; at < text.size();) {
        const char character = text[at];
        if (!in_string || character != '\\') {
            if (character == '"')
                in_string = !in_string;
            out.push_back(character);
            ++at;
            continue;
        }
        const auto unit = escaped_unit(text, at);
        if (!unit) {
            // Any other escape is two characters, copied as they are (an escaped quote or
            // backslash must not end or begin anything).
            out.append(text.substr(at, 2));
            // A backslash at the very end moves `at` one past the size: substr has clamped the
            // copy and the loop test still stops.
            at += 2;
            continue;
        }
        if (is_high(*unit)) {
            const auto next = escaped_unit(text, at + 6);
            if (next && is_low(*next)) {
                out.append(text.substr(at, 12));
                at += 12;
                continue;
            }
        }
        out.append(is_high(*unit) || is_low(*unit) ? std::string_view("\\ufffd")
                                                   : text.substr(at, 6));
        at += 6;
    }
    return out;
}

}  // namespace tavren
