/*
 * Checks both directions between text and milliseconds since 1970 in UTC. A table feeds the parser
 * accepted and refused forms, fixed values pin down the formatter, and a last test sends instants
 * through both. The two sides treat the limits differently: the parser refuses an instant outside
 * the years 0000 to 9999, while the formatter clamps it.
 */
#include "engine/timestamps.hpp"

#include <limits>

#include <gtest/gtest.h>

namespace memoryd {
namespace {

constexpr Millis kJan5 = 1736089620000;  // 2025-01-05T15:07:00Z

struct InstantCase {
    const char* text;
    // An empty optional means the text must be refused, which differs from an accepted instant of
    // 0.
    std::optional<Millis> expected;
};

class ParseInstant : public testing::TestWithParam<InstantCase> {};

TEST_P(ParseInstant, ReadsOrRefuses) {
    EXPECT_EQ(parse_instant(GetParam().text), GetParam().expected) << GetParam().text;
}

// Offsets are subtracted to reach UTC: 17:07+02:00 and 10:07-0500 both give 15:07. A bare date
// means midnight, 907 minutes before kJan5, and a string of digits is taken as milliseconds. The
// range applies after the offset, so 0000-01-01T00:00:00+00:01 falls a minute too early. The
// numbers -62167219200001 and 253402300800000 each lie one millisecond outside the limits.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseInstant,
    testing::Values(
        // What the web view's toISOString writes, and its shorter and zoned relatives.
        InstantCase{"2025-01-05T15:07:00.000Z", kJan5}, InstantCase{"2025-01-05T15:07:00Z", kJan5},
        InstantCase{"2025-01-05T15:07Z", kJan5}, InstantCase{"2025-01-05T15:07", kJan5},
        InstantCase{"2025-01-05 15:07:00", kJan5},
        InstantCase{"2025-01-05T15:07:00.123456Z", kJan5 + 123},
        InstantCase{"2025-01-05T17:07:00+02:00", kJan5},
        InstantCase{"2025-01-05T10:07:00-0500", kJan5},
        // "+" became a space in the query string.
        InstantCase{"2025-01-05T17:07:00 02:00", kJan5},
        InstantCase{"2025-01-05", kJan5 - (15 * 60 + 7) * kMillisPerMinute},
        InstantCase{"2024-02-29T00:00:00Z", 1709164800000}, InstantCase{"1736089620000", kJan5},
        InstantCase{"  2025-01-05T15:07:00Z ", kJan5},
        // Refused.
        InstantCase{"", std::nullopt}, InstantCase{"yesterday", std::nullopt},
        InstantCase{"2025-13-01", std::nullopt}, InstantCase{"2025-02-30", std::nullopt},
        InstantCase{"2023-02-29", std::nullopt}, InstantCase{"2025-01-05T24:00", std::nullopt},
        InstantCase{"2025-01-05T15:60", std::nullopt},
        InstantCase{"2025-01-05T15:07:00.Z", std::nullopt},
        InstantCase{"2025-01-05T15:07:00+25:00", std::nullopt},
        InstantCase{"2025-01-05T15:07:00Zjunk", std::nullopt},
        InstantCase{"2025-1-5", std::nullopt}, InstantCase{"99999999999999999999999", std::nullopt},
        // Only the years 0000 to 9999, however the instant is written.
        InstantCase{"0000-01-01T00:00:00Z", kEarliestInstant},
        InstantCase{"9999-12-31T23:59:59.999Z", kLatestInstant},
        InstantCase{"0000-01-01T00:00:00+00:01", std::nullopt},
        InstantCase{"9999-12-31T23:59:59.999-00:01", std::nullopt},
        InstantCase{"-62167219200001", std::nullopt}, InstantCase{"253402300800000", std::nullopt},
        InstantCase{"-9223372036854775808", std::nullopt},
        InstantCase{"9223372036854775807", std::nullopt}));

TEST(FormatInstant, WritesUtcWithMilliseconds) {
    EXPECT_EQ(format_instant(kJan5 + 45), "2025-01-05T15:07:00.045Z");
    EXPECT_EQ(format_instant(0), "1970-01-01T00:00:00.000Z");
    // One millisecond before 1970 must borrow from the previous second. Division that rounds
    // towards zero would leave second 0 and a remainder of -1.
    EXPECT_EQ(format_instant(-1), "1969-12-31T23:59:59.999Z");
    // The far ends of the integers fold to the ends of the years 0000 to 9999.
    EXPECT_EQ(format_instant(std::numeric_limits<Millis>::min()), "0000-01-01T00:00:00.000Z");
    EXPECT_EQ(format_instant(std::numeric_limits<Millis>::max()), "9999-12-31T23:59:59.999Z");
}

TEST(FormatInstant, RoundTripsThroughTheParser) {
    // The last two are 2000-02-29T00:00:00.123Z, a leap day in a century year, and
    // 2099-12-31T23:59:59.999Z, the last millisecond before a year change.
    for (const Millis at : {Millis{0}, kJan5, Millis{951782400123}, Millis{4102444799999}}) {
        EXPECT_EQ(parse_instant(format_instant(at)), at);
    }
}

}  // namespace
}  // namespace memoryd
