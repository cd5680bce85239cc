// Time and app words of a search text: which window and app they ask for, and which words are
// left for the ranking.
#include "engine/query_filters.hpp"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace memoryd {
namespace {

// Wednesday 17 December 2025, 19:33:20 UTC.
constexpr Millis kNow = 1766000000000;
constexpr Millis kToday = 1765929600000;  // its midnight, UTC

const std::vector<std::string> kApps = {"Calendar", "Figma", "Google Chrome", "Google Docs",
                                        "Mail",     "Slack", "Terminal",      "Visual Studio Code",
                                        "Zoom"};

class InZone {
  public:
    explicit InZone(const char* zone) {
        if (const char* was = std::getenv("TZ")) {
            saved_ = was;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> saved_;
};

struct Case {
    const char* text;
    const char* left;
    Millis start, end;  // [start, end); 0, 0 for no window
    const char* time_words;
    const char* app;
    const char* app_words;
};

class Filters : public testing::TestWithParam<Case> {};

TEST_P(Filters, ReadTheWordsAndLeaveTheRest) {
    const InZone utc("UTC");
    const Case& c = GetParam();
    const QueryFilters f = read_filters(c.text, kNow, kApps);
    EXPECT_EQ(f.text, c.left);
    if (c.end == 0) {
        EXPECT_FALSE(f.window);
    } else {
        ASSERT_TRUE(f.window);
        EXPECT_EQ(f.window->start, c.start);
        EXPECT_EQ(f.window->end, c.end - 1);
        EXPECT_EQ(f.time_words, c.time_words);
    }
    EXPECT_EQ(f.app.value_or(""), c.app);
    EXPECT_EQ(f.app_words, c.app_words);
}

constexpr Millis kDay = kMillisPerDay;
constexpr Millis kHour = kMillisPerHour;

INSTANTIATE_TEST_SUITE_P(
    Words, Filters,
    testing::Values(
        Case{"runs yesterday", "runs", kToday - kDay, kToday, "yesterday", "", ""},
        Case{"what did I do Yesterday?", "what did I do", kToday - kDay, kToday, "Yesterday", "",
             ""},
        Case{"standup this morning", "standup", kToday, kToday + 12 * kHour, "this morning", "",
             ""},
        Case{"yesterday evening", "", kToday - 6 * kHour, kToday, "yesterday evening", "", ""},
        Case{"today", "", kToday, kToday + kDay, "today", "", ""},
        // Monday the 15th starts this week; last week ran from the 8th to the 14th.
        Case{"runs last week", "runs", kToday - 9 * kDay, kToday - 2 * kDay, "last week", "", ""},
        Case{"this week", "", kToday - 2 * kDay, kToday + kDay, "this week", "", ""},
        Case{"on Tuesday", "", kToday - kDay, kToday, "on Tuesday", "", ""},
        Case{"notes on wednesday", "notes", kToday, kToday + kDay, "on wednesday", "", ""},
        Case{"last wednesday", "", kToday - 7 * kDay, kToday - 6 * kDay, "last wednesday", "", ""},
        Case{"gym in November", "gym", 1761955200000, 1764547200000, "in November", "", ""},
        Case{"in dec", "", 1764547200000, 1767225600000, "in dec", "", ""},
        // A month still to come this year is last year's.
        Case{"in january", "", 1735689600000, 1738368000000, "in january", "", ""},
        Case{"last month", "", 1761955200000, 1764547200000, "last month", "", ""},
        Case{"release notes in Slack", "release notes", 0, 0, "", "Slack", "in Slack"},
        Case{"rust in the terminal", "rust", 0, 0, "", "Terminal", "in the terminal"},
        Case{"diagram in figma yesterday", "diagram", kToday - kDay, kToday, "yesterday", "Figma",
             "in figma"},
        Case{"tabs in chrome", "tabs", 0, 0, "", "Google Chrome", "in chrome"},
        Case{"doc in google docs", "doc", 0, 0, "", "Google Docs", "in google docs"},
        Case{"on zoom with Priya", "with Priya", 0, 0, "", "Zoom", "on zoom"},
        // Words that only look like filters stay in the query.
        Case{"comments in code review", "comments in code review", 0, 0, "", "", ""},
        Case{"trip in Lisbon", "trip in Lisbon", 0, 0, "", "", ""},
        Case{"in google", "in google", 0, 0, "", "", ""},
        Case{"march of the penguins", "march of the penguins", 0, 0, "", "", ""},
        Case{"last", "last", 0, 0, "", "", ""},
        Case{"yesterday today", "today", kToday - kDay, kToday, "yesterday", "", ""}));

TEST(Filters, LocalDaysFollowTheZoneThroughAClockChange) {
    const InZone new_york("America/New_York");
    // Wednesday 5 November 2025, 10:00 in New York; the clocks went back on Sunday the 2nd.
    const Millis now = 1762354800000;
    const QueryFilters f = read_filters("last week", now, kApps);
    ASSERT_TRUE(f.window);
    EXPECT_EQ(f.window->start, 1761537600000);    // Monday 27 October, 00:00 EDT
    EXPECT_EQ(f.window->end, 1762146000000 - 1);  // Monday 3 November, 00:00 EST
    const QueryFilters y = read_filters("yesterday", now, kApps);
    ASSERT_TRUE(y.window);
    EXPECT_EQ(y.window->start, 1762232400000);  // Tuesday 4 November, 00:00 EST
}

}  // namespace
}  // namespace memoryd
