#include "engine/ranking.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace memoryd {
namespace {

HitScores scores(double cosine, double bm25, double coverage) {
    return {cosine, bm25, coverage, coverage, coverage};
}

TEST(SearchSimilarity, StaysInsideZeroToOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double vector : {-1.0, 0.0, 0.3, 1.0, 5.0, nan, inf}) {
        for (const double bm25 : {-3.0, 0.0, 2.0, 40.0, 1e9, nan, inf}) {
            for (const double coverage : {-1.0, 0.0, 1.0, 7.0, nan}) {
                const double s = search_similarity(scores(vector, bm25, coverage));
                EXPECT_GE(s, 0.0) << vector << ' ' << bm25 << ' ' << coverage;
                EXPECT_LE(s, 1.0) << vector << ' ' << bm25 << ' ' << coverage;
            }
        }
    }
}

TEST(SearchSimilarity, GrowsWithEveryKindOfEvidence) {
    EXPECT_LT(search_similarity(scores(0.5, 0, 0)), search_similarity(scores(0.7, 0, 0)));
    EXPECT_LT(search_similarity(scores(0, 2, 0.5)), search_similarity(scores(0, 8, 0.5)));
    EXPECT_LT(search_similarity(scores(0, 8, 0.5)), search_similarity(scores(0, 8, 1.0)));
    EXPECT_GT(search_similarity(scores(0.5, 6, 1)), search_similarity(scores(0, 6, 1)));
}

TEST(SearchSimilarity, NoEvidenceIsNoMatch) {
    // A vector match at the noise floor and no keyword says nothing, whatever else is said.
    EXPECT_EQ(search_similarity(scores(kVectorNoiseFloor, 0, 1)), 0.0);
    EXPECT_EQ(search_similarity(scores(0.3, 0, 0)), 0.0);
    EXPECT_GT(search_similarity(scores(kVectorNoiseFloor + 0.05, 0, 0)), 0.0);
}

TEST(SearchSimilarity, TheRelevanceSplitFollowsHowMuchOfTheQueryIsMet) {
    // The card list shows hits of 0.4 and more first: a rare word of the query in a title with
    // the whole query met gets there; one of two words met, by a weak match, does not.
    EXPECT_GE(search_similarity(scores(0.25, 8, 1.0)), 0.4);
    EXPECT_LT(search_similarity(scores(0.05, 10, 0.46)), 0.4);
}

TEST(SnapshotSimilarity, ThresholdMapsBackToTheCosine) {
    for (const double threshold : {0.1, 0.3, 0.4, 0.9, 0.94, 0.97, 1.0}) {
        const double cosine = snapshot_cosine_for(threshold);
        EXPECT_NEAR(snapshot_similarity(cosine), threshold, 1e-9) << threshold;
        EXPECT_LT(snapshot_similarity(cosine - 0.01), threshold) << threshold;
    }
    EXPECT_LE(snapshot_cosine_for(0.0), -1.0);  // no threshold lets everything through
}

TEST(SnapshotSimilarity, OnlyNearCopiesReadNinetyFivePercentOrMore) {
    double previous = 0;
    for (double cosine = -0.5; cosine <= 1.0; cosine += 0.01) {
        const double s = snapshot_similarity(cosine);
        EXPECT_GE(s, previous) << cosine;
        previous = s;
        if (cosine < 0.89) {
            EXPECT_LT(s, 0.95) << cosine;
        }
    }
    EXPECT_NEAR(snapshot_similarity(1.0), 1.0, 1e-9);
    EXPECT_LT(snapshot_similarity(0.1), 0.2);
    EXPECT_EQ(snapshot_similarity(std::numeric_limits<double>::quiet_NaN()), 0.0);
}

}  // namespace
}  // namespace memoryd
