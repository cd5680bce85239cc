#include "record/extract.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace memoryd::record {
namespace {

// A screen as read: menu furniture seen on every screen, two lines about the work at hand, a
// misread icon row and a name that recurs.
constexpr const char* kScreen =
    "File Edit View Help\n"
    "  ~=| @ # ;; ||\n"
    "Grace Hopper reviewed the compiler migration plan\n"
    "The compiler migration moves parsing to Grace Hopper's new   design\n"
    "File Edit View Help\n"
    "Meeting with Alan Turing at noon\n"
    "ok\n";

WordStatistics furniture() {
    WordStatistics stats;
    for (int i = 0; i < 20; ++i) {
        stats.add_document("File Edit View Help meeting at noon");
    }
    return stats;
}

TEST(ReadableLines, DropNoiseAndFoldSpaces) {
    const auto lines = readable_lines(kScreen);
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[0], "File Edit View Help");
    EXPECT_EQ(lines[2], "The compiler migration moves parsing to Grace Hopper's new design");
    EXPECT_TRUE(readable_lines("").empty());
    EXPECT_TRUE(readable_lines("\n\n  \n").empty());
}

TEST(Extract, SummaryHoldsTheMostInformativeLinesInScreenOrder) {
    const Extract e = extract(kScreen, furniture());
    EXPECT_EQ(e.summary,
              "Grace Hopper reviewed the compiler migration plan\n"
              "The compiler migration moves parsing to Grace Hopper's new design");
    ASSERT_FALSE(e.bullets.empty());
    EXPECT_EQ(e.bullets.front(), "Meeting with Alan Turing at noon");
    // The furniture line appears once at most, and only after the lines about the work.
    EXPECT_LE(std::count(e.bullets.begin(), e.bullets.end(), "File Edit View Help"), 1);
}

TEST(Extract, TagsAreRecurringRareWordsAndEntitiesRecurringNames) {
    const Extract e = extract(kScreen, furniture());
    ASSERT_GE(e.tags.size(), 2U);
    EXPECT_EQ(e.tags[0], "compiler");
    EXPECT_EQ(e.tags[1], "grace");
    EXPECT_EQ(std::find(e.tags.begin(), e.tags.end(), "file"), e.tags.end());
    // "Grace Hopper" twice; "Alan Turing" once is no recurring name; "File Edit View Help"
    // is no name though capitalised: only three words join.
    ASSERT_FALSE(e.entities.empty());
    EXPECT_EQ(e.entities.front(), "Grace Hopper");
    EXPECT_EQ(std::find(e.entities.begin(), e.entities.end(), "Alan Turing"), e.entities.end());
}

TEST(Extract, IsDeterministicAndCopesWithNothing) {
    const Extract a = extract(kScreen, furniture());
    const Extract b = extract(kScreen, furniture());
    EXPECT_EQ(a.summary, b.summary);
    EXPECT_EQ(a.bullets, b.bullets);
    EXPECT_EQ(a.tags, b.tags);
    EXPECT_EQ(a.entities, b.entities);

    const Extract none = extract("", WordStatistics{});
    EXPECT_TRUE(none.summary.empty());
    EXPECT_TRUE(none.bullets.empty());
    EXPECT_TRUE(none.tags.empty());
}

TEST(Extract, LongLinesAreCutWithoutSplittingACharacter) {
    std::string line;
    while (line.size() < 300) {
        line += "ünïcödé ";
    }
    const Extract e = extract(line, WordStatistics{});
    ASSERT_FALSE(e.summary.empty());
    EXPECT_LE(e.summary.size(), 164U);
    EXPECT_TRUE(e.summary.ends_with("\u2026"));
}

TEST(WordStatistics, RareWordsOutweighCommonOnes) {
    const WordStatistics stats = furniture();
    EXPECT_GT(stats.rarity("zebrafish"), stats.rarity("file"));
    EXPECT_EQ(stats.documents(), 20U);
}

}  // namespace
}  // namespace memoryd::record
