// Any text as a date parameter, and any instant as an answer's date: reading never fails
// badly, what is read lies in the years 0000 to 9999 and writes back to the same instant.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/timestamps.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto at = memoryd::parse_instant(text)) {
        if (*at < memoryd::kEarliestInstant || *at > memoryd::kLatestInstant ||
            memoryd::parse_instant(memoryd::format_instant(*at)) != at) {
            std::abort();
        }
    }
    if (size >= sizeof(memoryd::Millis)) {
        memoryd::Millis raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        const auto written = memoryd::format_instant(raw);
        if (!memoryd::parse_instant(written)) {
            std::abort();
        }
    }
    return 0;
}
