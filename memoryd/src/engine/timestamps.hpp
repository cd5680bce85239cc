#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace memoryd {

// Instants travel as milliseconds since the Unix epoch, UTC.
using Millis = std::int64_t;

inline constexpr Millis kMillisPerMinute = 60'000;
inline constexpr Millis kMillisPerHour = 60 * kMillisPerMinute;
inline constexpr Millis kMillisPerDay = 24 * kMillisPerHour;

// The instants the service reads and writes: years 0000 to 9999, as four-digit ISO years allow.
inline constexpr Millis kEarliestInstant = -62'167'219'200'000;  // 0000-01-01T00:00:00.000Z
inline constexpr Millis kLatestInstant = 253'402'300'799'999;    // 9999-12-31T23:59:59.999Z

// Reads an ISO-8601 date or date-time ("2025-01-05", "2025-01-05T15:07", "...:09.123Z",
// "...+02:00", "...-0530"); a missing zone means UTC. A plain integer counts as milliseconds
// since the epoch. Query strings turn "+" into a space, so "...T10:00:00 02:00" reads as +02:00.
// Anything outside kEarliestInstant..kLatestInstant is refused, offsets included.
std::optional<Millis> parse_instant(std::string_view text);

// "2025-01-05T15:07:09.123Z": what the web view's own ISO conversion writes. Instants outside
// the years 0000 to 9999 are written as the nearest end of that range.
std::string format_instant(Millis at);

Millis now_millis();

}  // namespace memoryd
