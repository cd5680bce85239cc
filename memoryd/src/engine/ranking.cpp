#include "ranking.hpp"

#include <algorithm>
#include <cmath>

namespace memoryd {
namespace {

// The BM25 at which the keyword strength reaches one half.
constexpr double kBm25HalfStrength = 5.0;
// The cosine that counts as a full vector match for a search text: a short query never reaches
// the cosine of two long texts on one topic.
constexpr double kFullVectorMatch = 0.8;
// The cosine at which two snapshots count as fully alike. Moments of one episode usually
// meet at 0.15 to 0.4, unrelated ones stay under 0.15.
constexpr double kFullSnapshotMatch = 0.6;

double clamp_unit(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

}  // namespace

double keyword_strength(double bm25) {
    if (!(bm25 > 0) || !std::isfinite(bm25)) {
        return 0;
    }
    return bm25 / (bm25 + kBm25HalfStrength);
}

double vector_strength(double cosine) {
    return clamp_unit((cosine - kVectorNoiseFloor) / (kFullVectorMatch - kVectorNoiseFloor));
}

double search_similarity(const HitScores& scores) {
    const double keyword = keyword_strength(scores.bm25_score);
    const double vector = vector_strength(scores.vector_score);
    return clamp_unit(1.0 - (1.0 - keyword) * (1.0 - vector));
}

double snapshot_similarity(double cosine) {
    return clamp_unit(cosine / kFullSnapshotMatch);
}

double snapshot_cosine_for(double similarity) {
    return similarity * kFullSnapshotMatch;
}

}  // namespace memoryd
