/*
 * Checks how captures are grouped into episodes by window, time gap and clock order, and how an
 * episode gets its title and id. Each tracker carries state from one assign to the next, so the
 * order of calls matters.
 */
#include "record/episodes.hpp"

#include <gtest/gtest.h>

namespace memoryd::record {
namespace {

constexpr Millis kMinute = 60'000;
constexpr Millis kStart = 1'800'000'000'000;

TEST(EpisodeTracker, GroupsOneWindowUntilAGapOrAnotherWindow) {
    EpisodeTracker tracker(5 * kMinute);
    const auto first = tracker.assign({"XTerm", 7, "build", kStart});
    EXPECT_TRUE(first.started);
    const auto same = tracker.assign({"XTerm", 7, "build", kStart + 4 * kMinute});
    EXPECT_FALSE(same.started);
    EXPECT_EQ(same.episode_id, first.episode_id);

    // Only one minute has passed, so the new window id alone starts this episode.
    const auto other_window = tracker.assign({"XTerm", 8, "build", kStart + 5 * kMinute});
    EXPECT_TRUE(other_window.started);
    // Same window, but 6 minutes exceed the gap of 5.
    const auto after_gap = tracker.assign({"XTerm", 8, "build", kStart + 11 * kMinute});
    EXPECT_TRUE(after_gap.started);
    EXPECT_NE(after_gap.episode_id, other_window.episode_id);

    // After end, even a capture one minute later in the same window starts afresh.
    tracker.end();
    EXPECT_TRUE(tracker.assign({"XTerm", 8, "build", kStart + 12 * kMinute}).started);
}

TEST(EpisodeTracker, IsTitledByItsDominantWindowTitle) {
    EpisodeTracker tracker;
    tracker.assign({"firefox", 1, "Docs", kStart});
    tracker.assign({"firefox", 1, "Search", kStart + 1000});
    // Docs leads 2 to 1 here; the next call makes it 2 to 2.
    EXPECT_EQ(tracker.assign({"firefox", 1, "Docs", kStart + 2000}).title, "Docs");
    // A tie goes to the title seen last.
    EXPECT_EQ(tracker.assign({"firefox", 1, "Search", kStart + 3000}).title, "Search");
}

TEST(EpisodeTracker, AClockGoingBackStartsAnEpisode) {
    EpisodeTracker tracker;
    tracker.assign({"XTerm", 1, "a", kStart});
    EXPECT_TRUE(tracker.assign({"XTerm", 1, "a", kStart - kMinute}).started);
}

TEST(EpisodeId, IsTheStartTimeInUtc) {
    // The last three digits are the milliseconds.
    EXPECT_EQ(episode_id_for(1'766'099'703'123), "ep_20251218_231503_123");
}

}  // namespace
}  // namespace memoryd::record
