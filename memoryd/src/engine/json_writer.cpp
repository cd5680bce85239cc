#include "json_writer.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace memoryd {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

struct Utf8Sequence {
    std::size_t length = 0;  // of the sequence, or of the broken start one U+FFFD replaces
    bool valid = false;
};

// The UTF-8 sequence that starts at `at`, a byte of 0x80 or above. A broken one is as long as
// its longest start that a valid sequence could have (at least its first byte), so that the
// byte which broke it is read again as the start of the next.
Utf8Sequence utf8_sequence(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    std::size_t continuations = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        low = lead == 0xE0 ? 0xA0 : low;    // no overlong forms
        high = lead == 0xED ? 0x9F : high;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;  // nothing past U+10FFFF
    } else {
        return {1, false};
    }
    for (std::size_t i = 1; i <= continuations; ++i) {
        if (at + i >= text.size() || byte(at + i) < low || byte(at + i) > high) {
            return {i, false};
        }
        low = 0x80;
        high = 0xBF;
    }
    return {continuations + 1, true};
}

// The escape of a control character, `"` or `\`, as append_json_string writes it.
void append_escape(std::string& out, unsigned char c) {
    out += '\\';
    switch (c) {
        case '"':
            out += '"';
            return;
        case '\\':
            out += '\\';
            return;
        case '\b':
            out += 'b';
            return;
        case '\t':
            out += 't';
            return;
        case '\n':
            out += 'n';
            return;
        case '\f':
            out += 'f';
            return;
        case '\r':
            out += 'r';
            return;
        default:
            static constexpr char kHex[] = "0123456789abcdef";
            out += "u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
    }
}

bool needs_escape(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\';
}

bool is_plain(unsigned char c) {
    return c < 0x80 && !needs_escape(c);
}

// Whether none of the eight bytes of `word` needs escaping or UTF-8 decoding. Each test marks
// the high bit of a byte that matches, and can only err on bytes after one that does.
bool plain_word(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = kOnes * 0x80;
    const auto zero_byte = [&](std::uint64_t w) { return (w - kOnes) & ~w & kHighs; };
    const std::uint64_t control = (word - kOnes * 0x20) & ~word & kHighs;
    const std::uint64_t quote = zero_byte(word ^ (kOnes * '"'));
    const std::uint64_t backslash = zero_byte(word ^ (kOnes * '\\'));
    return (control | quote | backslash | (word & kHighs)) == 0;
}

// The first byte from `at` on that is not plain ASCII text, or the end; texts are mostly
// plain, so eight bytes are tried at a time.
std::size_t end_of_plain(std::string_view text, std::size_t at) {
    for (std::uint64_t word = 0; at + sizeof word <= text.size(); at += sizeof word) {
        std::memcpy(&word, text.data() + at, sizeof word);
        if (!plain_word(word)) {
            break;
        }
    }
    while (at < text.size() && is_plain(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    return at;
}

// Whether `text` continues at `at` with one string written as append_json_string writes it;
// moves `at` past it.
bool read_written_string(std::string_view text, std::size_t& at) {
    if (at >= text.size() || text[at] != '"') {
        return false;
    }
    for (++at; (at = end_of_plain(text, at)) < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == '"') {
            ++at;
            return true;
        }
        if (c >= 0x80) {
            const Utf8Sequence sequence = utf8_sequence(text, at);
            if (!sequence.valid) {
                return false;
            }
            at += sequence.length;
        } else if (c == '\\') {
            if (at + 1 >= text.size()) {
                return false;
            }
            const char kind = text[at + 1];
            if (std::string_view("\"\\btnfr").find(kind) != std::string_view::npos) {
                at += 2;
                continue;
            }
            // \u00xx is written for the control characters without a short form only.
            constexpr std::string_view kHex = "0123456789abcdef";
            const std::string_view code = text.substr(at + 2, 4);
            if (kind != 'u' || code.size() != 4 || !code.starts_with("00") ||
                (code[2] != '0' && code[2] != '1') ||
                kHex.find(code[3]) == std::string_view::npos) {
                return false;
            }
            const auto value = static_cast<char>((code[2] - '0') * 16 + kHex.find(code[3]));
            if (std::string_view("\b\t\n\f\r").find(value) != std::string_view::npos) {
                return false;
            }
            at += 6;
        } else {
            return false;  // a control character
        }
    }
    return false;
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
    out += '"';
    std::size_t copied = 0;  // text before this is in `out` already
    for (std::size_t at = 0; (at = end_of_plain(text, at)) < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            const Utf8Sequence sequence = utf8_sequence(text, at);
            if (sequence.valid) {
                at += sequence.length;
                continue;
            }
            out.append(text.substr(copied, at - copied));
            out += kReplacement;
            at += sequence.length;
        } else {
            out.append(text.substr(copied, at - copied));
            append_escape(out, c);
            ++at;
        }
        copied = at;
    }
    out.append(text.substr(copied));
    out += '"';
}

void append_json_number(std::string& out, double number) {
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    // The shortest digits that read back as `number`, as d.ddde±x, laid out afresh below.
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific);
    std::string_view text(buffer, written.ptr);
    if (text.starts_with('-')) {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits(text.substr(0, e));
    if (digits.size() > 1) {
        digits.erase(1, 1);  // the point after the first digit
    }
    std::string_view exponent_text = text.substr(e + 1);
    if (exponent_text.starts_with('+')) {
        exponent_text.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;  // where the point goes, counted from the first digit
    if (k <= n && n <= 15) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= 15) {
        out.append(digits, 0, static_cast<std::size_t>(n));
        out += '.';
        out.append(digits, static_cast<std::size_t>(n));
    } else if (-4 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "e-" : "e+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) {
            out += '0';
        }
        out += std::to_string(magnitude);
    }
}

bool is_written_string_array(std::string_view text) {
    if (!text.starts_with('[')) {
        return false;
    }
    std::size_t at = 1;
    if (text.substr(at) == "]") {
        return true;
    }
    while (read_written_string(text, at)) {
        if (at >= text.size()) {
            return false;
        }
        if (text[at] == ']') {
            return at + 1 == text.size();
        }
        if (text[at] != ',') {
            return false;
        }
        ++at;
    }
    return false;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    append_json_string(out_, name);
    out_ += ':';
    after_key_ = true;
    return *this;
}

JsonWriter& JsonWriter::open(char bracket) {
    separate();
    out_ += bracket;
    filled_ <<= 1;  // answers nest a few levels, far from the 64 this holds
    return *this;
}

JsonWriter& JsonWriter::close(char bracket) {
    out_ += bracket;
    filled_ >>= 1;
    return *this;
}

void JsonWriter::separate() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if ((filled_ & 1U) != 0) {
        out_ += ',';
    }
    filled_ |= 1U;
}

}  // namespace memoryd
