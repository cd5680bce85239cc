/*
 * Converts between text and milliseconds since the Unix epoch without the platform's locale or
 * time-zone functions. Reading goes through parse_instant, which trims, picks the integer or the
 * ISO reader, and checks the range once at the end. The ISO reader moves a Cursor through the
 * text, turns the date into a day number, adds the time of day and subtracts the zone offset.
 * Writing runs the same calendar arithmetic backwards. A failure while reading comes back as an
 * empty optional.
 */
#include "timestamps.hpp"

#include "text.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace memoryd {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's civil algorithm).
constexpr std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2 ? 1 : 0;
    // Division truncates towards zero, so negative years are shifted first to round down. January
    // of year 0000 becomes year -1, which lands in era -1 with yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // March to July has 153 days, a pattern that repeats, so (153 * n + 2) / 5 gives the days
    // before month n counted from March: 31 for April.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01, era 4 and doe 135080 give 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// The inverse of days_from_civil, with the same eras and March-based years.
constexpr Civil civil_from_days(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365, so the last day of a leap year does not
    // spill into the next. Day 0 has doe 135080, which gives (135080 - 92 + 3 - 0) / 365 = 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

constexpr bool is_leap(std::int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month indexes the table, so it must be 1 to 12; the ISO reader checks that before it calls.
constexpr unsigned days_in_month(std::int64_t y, unsigned m) {
    constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && is_leap(y) ? 29 : kDays[m - 1];
}

// A small cursor over the text; every reader either consumes what it promises or fails.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool done() const { return pos_ == text_.size(); }
    char peek() const { return done() ? '\0' : text_[pos_]; }
    char peek_at(std::size_t ahead) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    void skip() { ++pos_; }
    bool eat(char c) {
        if (peek() != c) {
            return false;
        }
        ++pos_;
        return true;
    }
    // Exactly `count` decimal digits.
    std::optional<unsigned> digits(std::size_t count) {
        // The position moves only after all digits have been read, so a failed call consumes
        // nothing.
        if (pos_ + count > text_.size()) {
            return std::nullopt;
        }
        unsigned value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = text_[pos_ + i];
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + static_cast<unsigned>(c - '0');
        }
        pos_ += count;
        return value;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<Millis> parse_epoch_millis(std::string_view text) {
    Millis value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A number too large for 64 bits sets ec, and leftover characters leave ptr short of the end;
    // both are refused.
    if (ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// The zone after the time: "Z", "+HH", "+HH:MM", "+HHMM" (or "-"); a space before digits is a
// "+" that the query-string decoding turned into a space.
std::optional<Millis> parse_zone_offset(Cursor& in) {
    if (in.done()) {
        return 0;
    }
    if (in.eat('Z') || in.eat('z')) {
        return in.done() ? std::optional<Millis>(0) : std::nullopt;
    }
    int sign = 0;
    if (in.peek() == '+' || (in.peek() == ' ' && is_digit(in.peek_at(1)))) {
        sign = 1;
    } else if (in.peek() == '-') {
        sign = -1;
    } else {
        return std::nullopt;
    }
    in.skip();
    const auto hours = in.digits(2);
    if (!hours || *hours > 23) {
        return std::nullopt;
    }
    unsigned minutes = 0;
    if (!in.done()) {
        // The colon is optional, but once anything follows the hours, two minute digits must come
        // and end the text.
        in.eat(':');
        const auto mm = in.digits(2);
        if (!mm || *mm > 59) {
            return std::nullopt;
        }
        minutes = *mm;
    }
    if (!in.done()) {
        return std::nullopt;
    }
    // "-0530" gives -(5 * 60 + 30) minutes, or -19,800,000 ms.
    return sign * static_cast<Millis>(*hours * 60 + minutes) * kMillisPerMinute;
}

std::optional<Millis> parse_iso8601(std::string_view text) {
    Cursor in(text);
    const auto year = in.digits(4);
    if (!year || !in.eat('-')) {
        return std::nullopt;
    }
    const auto month = in.digits(2);
    if (!month || *month < 1 || *month > 12 || !in.eat('-')) {
        return std::nullopt;
    }
    const auto day = in.digits(2);
    if (!day || *day < 1 || *day > days_in_month(*year, *month)) {
        return std::nullopt;
    }
    // A date alone means midnight UTC; a zone is accepted only after a time.
    Millis at = days_from_civil(*year, *month, *day) * kMillisPerDay;
    if (in.done()) {
        return at;
    }
    if (!(in.eat('T') || in.eat('t') || in.eat(' '))) {
        return std::nullopt;
    }
    const auto hour = in.digits(2);
    if (!hour || *hour > 23 || !in.eat(':')) {
        return std::nullopt;
    }
    const auto minute = in.digits(2);
    if (!minute || *minute > 59) {
        return std::nullopt;
    }
    unsigned second = 0;
    unsigned millis = 0;
    if (in.eat(':')) {
        const auto ss = in.digits(2);
        // 60 is a leap second; it folds into the next minute like the platform parsers do.
        if (!ss || *ss > 60) {
            return std::nullopt;
        }
        second = *ss;
        if (in.eat('.') || in.eat(',')) {
            std::size_t count = 0;
            // The first digit is worth 100 ms, so ".5" is 500 and ".1239" is 123: digits past the
            // third are consumed but cut off, not rounded.
            unsigned scale = 100;
            while (is_digit(in.peek())) {
                if (count < 3) {
                    millis += static_cast<unsigned>(in.peek() - '0') * scale;
                    scale /= 10;
                }
                in.skip();
                ++count;
            }
            if (count == 0 || count > 9) {
                return std::nullopt;
            }
        }
    }
    at += (static_cast<Millis>(*hour) * 3600 + *minute * 60 + second) * 1000 + millis;
    const auto offset = parse_zone_offset(in);
    if (!offset) {
        return std::nullopt;
    }
    // Local time runs ahead of UTC by the offset, hence the subtraction: 10:00 at +02:00 is 08:00
    // UTC.
    return at - *offset;
}

}  // namespace

std::optional<Millis> parse_instant(std::string_view text) {
    text = trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    // Digits alone are never a date: "2025" means 2025 ms after the epoch. The dash inside
    // "2025-01-05" sends it to the ISO reader, as does a lone "-", which fails there.
    const bool integer = (is_digit(text.front()) || (text.front() == '-' && text.size() > 1)) &&
                         text.find_first_not_of("0123456789", 1) == std::string_view::npos;
    const auto at = integer ? parse_epoch_millis(text) : parse_iso8601(text);
    if (!at || *at < kEarliestInstant || *at > kLatestInstant) {
        return std::nullopt;
    }
    return at;
}

std::string format_instant(Millis at) {
    at = std::clamp(at, kEarliestInstant, kLatestInstant);
    // Rounds down for instants before 1970, so in_day is never negative: -1 gives day -1 and
    // 86,399,999 ms, which prints as 1969-12-31T23:59:59.999Z.
    const Millis day_count =
        at >= 0 ? at / kMillisPerDay : (at - kMillisPerDay + 1) / kMillisPerDay;
    const Millis in_day = at - day_count * kMillisPerDay;
    const Civil date = civil_from_days(day_count);
    // Digit by digit: every answer that lists snapshots writes two of these per snapshot. The
    // clamp keeps the year within four digits.
    std::string text = "0000-00-00T00:00:00.000Z";
    // Fills a field from its last digit leftwards; `end` is the index just past the field, and
    // unused places become zeros.
    const auto put = [&](std::size_t end, long long value, int digits) {
        for (int i = 1; i <= digits; ++i) {
            text[end - static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
    };
    put(4, date.year, 4);
    put(7, date.month, 2);
    put(10, date.day, 2);
    put(13, in_day / kMillisPerHour, 2);
    put(16, in_day / kMillisPerMinute % 60, 2);
    put(19, in_day / 1000 % 60, 2);
    put(23, in_day % 1000, 3);
    return text;
}

// Reads the wall clock, which can jump when the system time is set, so it does not suit measuring
// durations.
Millis now_millis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace memoryd
