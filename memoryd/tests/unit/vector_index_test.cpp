/*
 * Compares the vector index with a brute-force scan over the same rows. The fixture keeps each row
 * in a map, which serves both as the reference answer and as the source from which the index's
 * callback fetches full vectors. A test that changes the index must therefore change the map too,
 * or the two stop agreeing. The final test needs no data and loads an index directly from parallel
 * arrays.
 */
#include "engine/vector_index.hpp"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "demo/demo_data.hpp"
#include "engine/store.hpp"

namespace memoryd {
namespace {

constexpr Millis kNow = 1766000000000;

// The demo's vectors plus a few thousand of the benchmark's, with their exact scan beside them.
class VectorIndexTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Dataset demo = make_demo_dataset({.now = kNow, .seed = 5, .screenshots = false});
        Dataset bulk = make_bulk_dataset(kNow - 400 * kMillisPerDay, 4000, 7);
        // Numbering runs on across both datasets, so no row number repeats in the map. It starts
        // at 1, which leaves -1 free to mean "exclude nothing" in exact_scores.
        std::int64_t row = 1;
        for (const Dataset* data : {&bulk, &demo}) {
            for (const auto& s : data->snapshots) {
                const IndexedVector v{row++, s.captured_at, row_keys(s.app, s.episode_id, s.title),
                                      embed_snapshot(s)};
                exact_.emplace(v.row, v);
            }
        }
        std::vector<IndexedVector> all;
        for (const auto& [row_number, v] : exact_) {
            all.push_back(v);
        }
        // The map iterates in ascending order, so the index receives its rows in descending order.
        std::reverse(all.begin(), all.end());  // any order of arrival
        index_.add(all);
    }

    // The exact scan: every stored vector against the query.
    std::vector<float> exact_scores(const Embedding& query, std::size_t count,
                                    const TimeWindow& window, float floor,
                                    std::int64_t excluded = -1) const {
        std::vector<float> scores;
        for (const auto& [row, v] : exact_) {
            const float score = dot(v.vector, query);
            if (window.contains(v.captured_at) && row != excluded && score >= floor) {
                scores.push_back(score);
            }
        }
        // Sorting through reverse iterators puts the highest score first.
        std::sort(scores.rbegin(), scores.rend());
        // The minimum only lets the list shrink; a plain resize to count would pad a short result
        // with zero scores.
        scores.resize(std::min(scores.size(), count));
        return scores;
    }

    // Only scores are compared, because rows with equal scores may come in either order.
    static std::vector<float> scores_of(const VectorScan& scan) {
        std::vector<float> scores;
        for (const auto& row : scan.best) {
            scores.push_back(row.score);
        }
        return scores;
    }

    // Declared before index_, so it is destroyed after the index whose callback reads it.
    std::map<std::int64_t, IndexedVector> exact_;
    // The lookup happens at call time, so a later change to exact_ is seen at once. An erased row
    // yields an empty optional.
    VectorIndex index_{[this](std::int64_t row) -> std::optional<Embedding> {
        const auto found = exact_.find(row);
        return found == exact_.end() ? std::nullopt : std::optional(found->second.vector);
    }};
};

TEST_F(VectorIndexTest, FindsWhatTheExactScanFinds) {
    struct Case {
        std::string query;
        std::size_t count;
        TimeWindow window;
        float floor;
    };
    const std::vector<Case> cases = {
        {"kubernetes rollout", 30, {}, -1.0F},
        {"marathon training plan", 120, {}, 0.42F},
        {"kubernets", 30, {}, 0.2F},  // a typo: only the character grams meet
        {"coconut lentil curry", 10, {kNow - 30 * kMillisPerDay, kNow}, 0.0F},
        {"the", 30, {}, -1.0F},
        {"zzyzx", 30, {}, 0.42F},  // nothing clears the floor
    };
    for (const auto& c : cases) {
        const Embedding query = embed_text(c.query);
        const VectorScan scan = index_.best(query.data(), c.count, c.window, c.floor);
        const auto expected = exact_scores(query, c.count, c.window, c.floor);
        // This stops the test on a mismatch because the loop below indexes scan.best up to
        // expected.size().
        ASSERT_EQ(scan.best.size(), expected.size()) << c.query;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(scan.best[i].score, expected[i], 1e-6F) << c.query << " #" << i;
        }
        // Matching scores alone would not reveal a row from outside the window.
        for (const auto& row : scan.best) {
            EXPECT_TRUE(c.window.contains(exact_.at(row.row).captured_at)) << c.query;
        }
    }
    // Snapshots as queries, as "similar" asks: the source itself left out, the count exact.
    for (const std::int64_t source : {std::int64_t{3}, std::int64_t{2500}, std::int64_t{4100}}) {
        const Embedding& query = exact_.at(source).vector;
        const VectorScan scan = index_.best(query.data(), 22, {}, 0.2F, source);
        EXPECT_EQ(scores_of(scan), exact_scores(query, 22, {}, 0.2F, source)) << source;
        // Past the rows re-ranked, the count is the quantised scores' own: near, not exact.
        const auto above =
            static_cast<double>(exact_scores(query, 1'000'000, {}, 0.2F, source).size());
        // The tolerance is one percent plus one, so 500 rows above the floor allow a difference of
        // 6. The added one keeps small counts from demanding near equality.
        EXPECT_NEAR(static_cast<double>(scan.at_least_floor), above, above / 100 + 1) << source;
        for (const auto& row : scan.best) {
            EXPECT_NE(row.row, source);
        }
    }
}

TEST_F(VectorIndexTest, FollowsRemovalsAndReplacements) {
    // This must be a copy: row 10 is erased from exact_ below, and a reference would dangle while
    // the query is still in use.
    const Embedding query = exact_.at(10).vector;
    ASSERT_EQ(index_.best(query.data(), 1, {}, 0.0F).best.at(0).row, 10);
    const std::uint64_t page = index_.page_of(10);
    EXPECT_EQ(page, exact_.at(10).keys.page);
    EXPECT_EQ(index_.keys_of(10), exact_.at(10).keys);

    // Row 999'999 was never added, so removing it must change nothing; the size check below would
    // show a miscount.
    const std::int64_t gone[] = {10, 11, 999'999};
    index_.remove(gone);
    exact_.erase(10);
    exact_.erase(11);
    EXPECT_EQ(index_.size(), exact_.size());
    EXPECT_EQ(index_.page_of(10), 10U);  // unknown rows are their own page
    const VectorScan after = index_.best(query.data(), 30, {}, -1.0F);
    EXPECT_EQ(scores_of(after), exact_scores(query, 30, {}, -1.0F));

    // A row added again with a new vector and time is found by them, and only once.
    IndexedVector moved = exact_.at(12);
    // Row 12 takes over the vector that the removed row 10 had, and a capture time later than
    // kNow.
    moved.vector = query;
    moved.captured_at = kNow + 1000;
    exact_[12] = moved;
    index_.add(std::span(&moved, 1));
    // An unchanged size proves replacement. A stale entry with the old time would fall outside the
    // window searched next, so that search alone could miss it.
    EXPECT_EQ(index_.size(), exact_.size());
    const VectorScan newest = index_.best(query.data(), 5, {kNow + 1, kNow + 2000}, -1.0F);
    ASSERT_EQ(newest.best.size(), 1U);
    EXPECT_EQ(newest.best[0].row, 12);
}

TEST(VectorIndex, RefusesContentsWhoseArraysDisagree) {
    // This callback never supplies a vector, so rows can count towards size() and still not appear
    // in a result.
    VectorIndex index([](std::int64_t) { return std::optional<Embedding>(); });
    VectorIndex::Contents contents;
    contents.rows = {1, 2};
    contents.times = {5, 6};
    contents.keys = {RowKeys{}, RowKeys{}};
    contents.scales = {1.0F};  // one short
    // The codes lie in one flat array with kEmbeddingDims entries per row, so two rows need twice
    // that.
    contents.codes.resize(2 * kEmbeddingDims);
    EXPECT_FALSE(index.assign(contents));
    // A refused assign leaves the index empty rather than partly loaded.
    EXPECT_EQ(index.size(), 0U);
    contents.scales.push_back(1.0F);
    EXPECT_TRUE(index.assign(contents));
    EXPECT_EQ(index.size(), 2U);
    EXPECT_TRUE(index.best(contents.scales.data(), 5, {}, -1.0F).best.empty());  // no vectors
}

}  // namespace
}  // namespace memoryd
