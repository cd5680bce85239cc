/*
 * Pulls a time phrase and an app phrase out of a search text and leaves the remaining words for
 * ranking. The text is split into lower-cased words that remember their place in the original;
 * read_filters walks them left to right, trying time_at and then app_at at each position. A match
 * reports how many words it took, which are marked as taken and skipped. Dates are computed on
 * local calendar fields and turned back into instants through mktime, which the window arithmetic
 * relies on to normalise out-of-range days and months.
 */
#include "query_filters.hpp"

#include <algorithm>
#include <array>
#include <ctime>
#include <map>

#include "text.hpp"

namespace memoryd {
namespace {

// Sunday and January come first because index_in's results are compared directly with tm_wday and
// tm_mon.
constexpr std::array<std::string_view, 7> kWeekdays = {"sunday",   "monday", "tuesday", "wednesday",
                                                       "thursday", "friday", "saturday"};
constexpr std::array<std::string_view, 12> kMonths = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};

// The text as words, each with where it stands, so that the words left keep their spelling.
struct Word {
    std::string lower;
    // Byte offsets into the original text; end is one past the last character kept.
    std::size_t begin, end;
};

std::vector<Word> split(std::string_view text) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                                   text[i] == '\r' || text[i] == ',')) {
            ++i;
        }
        const std::size_t begin = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\n' &&
               text[i] != '\r' && text[i] != ',') {
            ++i;
        }
        if (i > begin) {
            // Trailing punctuation of a question ("yesterday?") is no part of the word.
            std::size_t end = i;
            while (end > begin &&
                   (text[end - 1] == '?' || text[end - 1] == '.' || text[end - 1] == '!')) {
                --end;
            }
            if (end > begin) {
                words.push_back({ascii_lower(text.substr(begin, end - begin)), begin, end});
            }
        }
    }
    return words;
}

// Local calendar arithmetic through the C library, so that daylight saving is right.
std::tm local(Millis at) {
    const std::time_t seconds = static_cast<std::time_t>(at / 1000);
    std::tm out{};
    localtime_r(&seconds, &out);
    return out;
}

Millis instant_of(std::tm t) {
    // A negative value lets mktime work out whether daylight saving applies on the target date,
    // which may differ from the date the fields were copied from.
    t.tm_isdst = -1;
    return static_cast<Millis>(std::mktime(&t)) * 1000;
}

// Local midnight `days` after the day of `at`.
Millis midnight(Millis at, int days) {
    std::tm t = local(at);
    // The day may fall to zero or below, or pass the month's end; mktime carries it over. Stepping
    // the day field instead of adding 24 hours still lands on midnight when a day has 23 or 25
    // hours.
    t.tm_mday += days;
    t.tm_hour = t.tm_min = t.tm_sec = 0;
    return instant_of(t);
}

Millis hour_of_day(Millis day_start, int hour) {
    std::tm t = local(day_start);
    t.tm_hour = hour;
    t.tm_min = t.tm_sec = 0;
    return instant_of(t);
}

TimeWindow window(Millis from, Millis to) {  // [from, to)
    // TimeWindow includes both bounds, so the end steps back one millisecond; otherwise a moment
    // at exactly midnight would belong to two days.
    return {from, to - 1};
}

// Morning starts at midnight, so 00:30 counts as morning, and evening and night both run from
// 18:00 to the next midnight. Any other word, the empty one included, gives nothing, and the
// callers then try another reading.
std::optional<TimeWindow> part_of_day(Millis day, std::string_view part) {
    if (part == "morning") {
        return window(day, hour_of_day(day, 12));
    }
    if (part == "afternoon") {
        return window(hour_of_day(day, 12), hour_of_day(day, 18));
    }
    if (part == "evening" || part == "night") {
        return window(hour_of_day(day, 18), midnight(day, 1));
    }
    return std::nullopt;
}

// Returns the position of a name given whole or by its first three letters; "tue" and "tuesday"
// match, "tues" does not.
template <std::size_t N>
std::optional<int> index_in(const std::array<std::string_view, N>& names, std::string_view word) {
    for (std::size_t i = 0; i < N; ++i) {
        // Three letters are enough ("tue", "nov"), the whole name too.
        if (word == names[i] || (word.size() >= 3 && names[i].starts_with(word) &&
                                 (word.size() == 3 || word.size() == names[i].size()))) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

struct TimeMatch {
    std::size_t length;  // words taken
    TimeWindow window;
};

// A time phrase starting at word `i`, if any.
std::optional<TimeMatch> time_at(const std::vector<Word>& w, std::size_t i, Millis now) {
    const auto at = [&](std::size_t k) -> std::string_view {
        // Past the last word this gives an empty view, which matches no phrase, so the checks
        // below need no bounds tests.
        return i + k < w.size() ? std::string_view(w[i + k].lower) : std::string_view();
    };
    const Millis today = midnight(now, 0);
    const std::tm t = local(now);
    if (at(0) == "today") {
        return TimeMatch{1, window(today, midnight(now, 1))};
    }
    if (at(0) == "tonight") {
        return TimeMatch{1, *part_of_day(today, "evening")};
    }
    if (at(0) == "yesterday") {
        const Millis day = midnight(now, -1);
        if (const auto part = part_of_day(day, at(1))) {
            return TimeMatch{2, *part};
        }
        return TimeMatch{1, window(day, today)};
    }
    if (at(0) == "this" || at(0) == "last") {
        const bool last = at(0) == "last";
        if (!last) {
            if (const auto part = part_of_day(today, at(1))) {
                return TimeMatch{2, *part};
            }
        }
        if (at(1) == "week") {
            // Counts days back to Monday from a Sunday-based weekday: Wednesday (3) gives 2,
            // Sunday (0) gives 6.
            const int since_monday = (t.tm_wday + 6) % 7;
            const Millis monday = midnight(now, -since_monday);
            return last ? TimeMatch{2, window(midnight(monday, -7), monday)}
                        : TimeMatch{2, window(monday, midnight(now, 1))};
        }
        if (at(1) == "month" || at(1) == "year") {
            std::tm start = t;
            start.tm_hour = start.tm_min = start.tm_sec = 0;
            // The day must be reset before the month changes: the 31st in a shorter month would
            // spill into the following one.
            start.tm_mday = 1;
            if (at(1) == "year") {
                start.tm_mon = 0;
            }
            // Taken before the month or year is lowered below, since it is also where the previous
            // period ends.
            const Millis this_start = instant_of(start);
            if (!last) {
                return TimeMatch{2, window(this_start, midnight(now, 1))};
            }
            (at(1) == "year" ? start.tm_year : start.tm_mon) -= 1;
            // For "last month" in January, tm_mon is now -1, which mktime reads as December of the
            // year before.
            return TimeMatch{2, window(instant_of(start), this_start)};
        }
        if (last) {
            if (const auto day = index_in(kWeekdays, at(1))) {
                // "last Tuesday": the latest one before today.
                const int back = (t.tm_wday - *day + 6) % 7 + 1;
                // back runs from 1 to 7, never 0: on a Wednesday "last tuesday" goes back 1 day,
                // on a Tuesday 7.
                const Millis start = midnight(now, -back);
                return TimeMatch{2, window(start, midnight(start, 1))};
            }
        }
        return std::nullopt;
    }
    if (at(0) == "on") {
        if (const auto day = index_in(kWeekdays, at(1))) {
            // back runs from 0 to 6, so the named day can be today; on a Wednesday "on friday"
            // goes back 5 days.
            const int back = (t.tm_wday - *day + 7) % 7;
            const Millis start = midnight(now, -back);
            if (const auto part = part_of_day(start, at(2))) {
                return TimeMatch{3, *part};
            }
            return TimeMatch{2, window(start, midnight(start, 1))};
        }
    }
    if (at(0) == "in" || at(0) == "during") {
        if (const auto month = index_in(kMonths, at(1))) {
            std::tm start = t;
            start.tm_hour = start.tm_min = start.tm_sec = 0;
            start.tm_mday = 1;
            start.tm_mon = *month;
            if (*month > t.tm_mon) {
                start.tm_year -= 1;  // the latest November is last year's
            }
            std::tm end = start;
            // For December this makes month 12, which mktime carries into January of the next
            // year. For the current month the window also covers the days still to come.
            end.tm_mon += 1;
            return TimeMatch{2, window(instant_of(start), instant_of(end))};
        }
    }
    return std::nullopt;
}

// The app a phrase names, if exactly one does.
std::optional<std::string> app_named(std::string_view phrase,
                                     const std::vector<std::string>& apps) {
    static const std::map<std::string_view, std::string_view> kShortNames = {
        {"vscode", "visual studio code"}, {"vs code", "visual studio code"}, {"email", "mail"}};
    // Words too common to name an app on their own ("comments in code review").
    static constexpr std::array<std::string_view, 6> kTooCommon = {"code",   "live",   "studio",
                                                                   "visual", "google", "app"};
    std::string wanted(phrase);
    if (const auto found = kShortNames.find(phrase); found != kShortNames.end()) {
        wanted = found->second;
    }
    for (const auto& app : apps) {
        // Whole names are tried first, so an exact match wins even when its words also occur in
        // other apps' names.
        if (ascii_lower(app) == wanted) {
            return app;
        }
    }
    if (phrase.find(' ') != std::string_view::npos ||
        std::find(kTooCommon.begin(), kTooCommon.end(), phrase) != kTooCommon.end()) {
        return std::nullopt;
    }
    // One word of an app's name, the first or the last, when no other app has it.
    std::optional<std::string> only;
    for (const auto& app : apps) {
        const auto words = words_of(app);
        if (!words.empty() && (words.front() == phrase || words.back() == phrase)) {
            // A second app with the same word makes it ambiguous: with "Red Notes" and "Blue
            // Notes" known, "notes" names neither.
            if (only) {
                return std::nullopt;
            }
            only = app;
        }
    }
    return only;
}

struct AppMatch {
    std::size_t length;
    std::string app;
};

std::optional<AppMatch> app_at(const std::vector<Word>& w, std::size_t i,
                               const std::vector<std::string>& apps) {
    static constexpr std::array<std::string_view, 4> kPrepositions = {"in", "on", "using", "via"};
    if (std::find(kPrepositions.begin(), kPrepositions.end(), w[i].lower) == kPrepositions.end()) {
        return std::nullopt;
    }
    std::size_t first = i + 1;
    if (first < w.size() && w[first].lower == "the") {
        ++first;
    }
    // The longest name first: "in google docs" before "in google".
    for (std::size_t words = 3; words >= 1; --words) {
        // Skips a length that runs past the last word; a shorter phrase may still fit.
        if (first + words > w.size()) {
            continue;
        }
        std::string phrase;
        for (std::size_t k = first; k < first + words; ++k) {
            phrase += (k > first ? " " : "") + w[k].lower;
        }
        if (auto app = app_named(phrase, apps)) {
            // The length counts the preposition and any "the" as well: "in the terminal" takes 3
            // words.
            return AppMatch{first + words - i, std::move(*app)};
        }
    }
    return std::nullopt;
}

// Copies the original spelling from the first word to the last, with whatever separators stand
// between them. The count must be at least 1 and stay within the words.
std::string words_between(std::string_view text, const std::vector<Word>& w, std::size_t from,
                          std::size_t count) {
    return std::string(text.substr(w[from].begin, w[from + count - 1].end - w[from].begin));
}

}  // namespace

// With Slack among the apps, "budget notes in Slack yesterday?" gives the text "budget notes",
// app_words "in Slack" and time_words "yesterday".
QueryFilters read_filters(std::string_view text, Millis now, const std::vector<std::string>& apps) {
    const std::vector<Word> w = split(text);
    QueryFilters out;
    std::vector<bool> taken(w.size(), false);
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (!out.window) {
            // Time is tried before the app, so "in november" is read as a month first.
            if (const auto match = time_at(w, i, now)) {
                out.window = match->window;
                out.time_words = words_between(text, w, i, match->length);
                std::fill_n(taken.begin() + static_cast<std::ptrdiff_t>(i), match->length, true);
                // The loop's own increment steps over the last word of the match.
                i += match->length - 1;
                continue;
            }
        }
        if (!out.app) {
            if (const auto match = app_at(w, i, apps)) {
                out.app = match->app;
                out.app_words = words_between(text, w, i, match->length);
                std::fill_n(taken.begin() + static_cast<std::ptrdiff_t>(i), match->length, true);
                i += match->length - 1;
            }
        }
    }
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (!taken[i]) {
            // Untaken words are joined by single spaces, so commas and trailing question marks are
            // dropped.
            out.text += (out.text.empty() ? "" : " ") +
                        std::string(text.substr(w[i].begin, w[i].end - w[i].begin));
        }
    }
    return out;
}

}  // namespace memoryd
