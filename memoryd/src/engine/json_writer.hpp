#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace memoryd {

// Appends `text` as a JSON string: `"`, `\` and every control character escaped (the short
// forms where JSON has them, else \u00xx), other bytes as they are, and broken UTF-8 replaced
// by U+FFFD, one for each longest run that starts a sequence it never finishes.
void append_json_string(std::string& out, std::string_view text);

// Appends `number` with the fewest digits that read back as the same double, laid out as
// 0.0001, 12.5, 3.0 or 1e-05; null when it is not finite.
void append_json_number(std::string& out, double number);

// True when `text` is a JSON array of strings exactly as this writer writes one (no spaces,
// only the escapes append_json_string makes, valid UTF-8), so it can be copied as it is.
bool is_written_string_array(std::string_view text);

// Writes JSON text straight into `out`, commas and all, with no tree in between: the answers
// that list a thousand snapshots spend their time here. Members come out in the order written.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    JsonWriter& begin_object() { return open('{'); }
    JsonWriter& end_object() { return close('}'); }
    JsonWriter& begin_array() { return open('['); }
    JsonWriter& end_array() { return close(']'); }

    // The name of the next member; its value follows.
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text) {
        separate();
        append_json_string(out_, text);
        return *this;
    }
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    JsonWriter& value(double number) {
        separate();
        append_json_number(out_, number);
        return *this;
    }
    JsonWriter& value(bool flag) { return raw(flag ? "true" : "false"); }
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    JsonWriter& value(Integer number) {
        separate();
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        out_.append(digits, written.ptr);
        return *this;
    }
    JsonWriter& null() { return raw("null"); }
    // `json`, a whole JSON value known to be valid, copied as it is.
    JsonWriter& raw(std::string_view json) {
        separate();
        out_.append(json);
        return *this;
    }

    template <typename Value>
    JsonWriter& field(std::string_view name, const Value& v) {
        key(name);
        return value(v);
    }

  private:
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);
    // The comma before a value that follows another in the same array or object.
    void separate();

    std::string& out_;
    // One bit per open array or object, innermost lowest: set once it holds a value.
    std::uint64_t filled_ = 0;
    bool after_key_ = false;
};

}  // namespace memoryd
