#include "engine/ranking.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace memoryd {
namespace {

TEST(SearchSimilarity, StaysInsideZeroToOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double vector : {-1.0, 0.0, 0.3, 1.0, 5.0, nan, inf}) {
        for (const double bm25 : {-3.0, 0.0, 2.0, 40.0, 1e9, nan, inf}) {
            const double s = search_similarity({vector, bm25});
            EXPECT_GE(s, 0.0) << vector << ' ' << bm25;
            EXPECT_LE(s, 1.0) << vector << ' ' << bm25;
        }
    }
}

TEST(SearchSimilarity, GrowsWithEitherSignal) {
    EXPECT_EQ(search_similarity({0, 0}), 0.0);
    EXPECT_LT(search_similarity({0.5, 0}), search_similarity({0.7, 0}));
    EXPECT_LT(search_similarity({0, 2}), search_similarity({0, 8}));
    // Both together beat either alone.
    EXPECT_GT(search_similarity({0.5, 6}), search_similarity({0.5, 0}));
    EXPECT_GT(search_similarity({0.5, 6}), search_similarity({0, 6}));
}

TEST(SearchSimilarity, AVectorMatchAtTheNoiseFloorIsNoEvidence) {
    EXPECT_EQ(search_similarity({kVectorNoiseFloor, 0}), 0.0);
    EXPECT_EQ(search_similarity({0.3, 0}), 0.0);
    EXPECT_GT(search_similarity({kVectorNoiseFloor + 0.05, 0}), 0.0);
}

TEST(SearchSimilarity, AStrongKeywordMatchPassesTheRelevanceSplit) {
    // The card list shows hits of 0.4 and more first; a rare word in a title must get there.
    EXPECT_GE(search_similarity({0.25, 8}), 0.4);
}

TEST(SnapshotSimilarity, ThresholdMapsBackToTheCosine) {
    for (const double threshold : {0.0, 0.3, 0.4, 0.9}) {
        EXPECT_NEAR(snapshot_similarity(snapshot_cosine_for(threshold)), threshold, 1e-12);
    }
    EXPECT_EQ(snapshot_similarity(-0.2), 0.0);
    EXPECT_EQ(snapshot_similarity(2.0), 1.0);
}

}  // namespace
}  // namespace memoryd
