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

// Fitted on the judged set's fitted queries by memoryd_fit_ranking (the held-out ones check
// them), one weight for each of search_features.
constexpr std::array<double, kSearchFeatures> kSearchWeights = {
    -12.303,  // bias
    10.928,   // keyword strength
    4.126,    // vector strength
    0.000,    // coverage of the text
    2.419,    // coverage of the titles
    6.665,    // coverage of the episode
    1.919,    // keyword strength by the text's coverage squared
};

// Similar moments: a logistic over the cosine, fitted the same way.
constexpr double kSimilarBias = -2.567;
constexpr double kSimilarSlope = 5.641;
// Above this cosine two moments hold the same text but for a few numbers or a date.
constexpr double kNearCopyCosine = 0.9;
// Merely similar moments stay under 95 %.
constexpr double kMostForSimilar = 0.94;

double clamp_unit(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

double logistic(double z) {
    return 1.0 / (1.0 + std::exp(-z));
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

std::array<double, kSearchFeatures> search_features(const HitScores& scores) {
    const double keyword = keyword_strength(scores.bm25_score);
    const double coverage = clamp_unit(scores.coverage);
    // A strong keyword match counts for as much of the query as it meets: one rare word of two
    // ("negotiating" for "salary negotiation") is a strong match of the wrong topic.
    return {1.0,
            keyword,
            vector_strength(scores.vector_score),
            coverage,
            clamp_unit(scores.title_coverage),
            clamp_unit(scores.episode_coverage),
            keyword * coverage * coverage};
}

double search_similarity(const HitScores& scores) {
    const auto features = search_features(scores);
    if (features[1] == 0 && features[2] == 0) {
        return 0;  // no evidence at all
    }
    double z = 0;
    for (std::size_t i = 0; i < kSearchFeatures; ++i) {
        z += kSearchWeights[i] * features[i];
    }
    return clamp_unit(logistic(z));
}

double snapshot_similarity(double cosine) {
    if (!std::isfinite(cosine)) {
        return 0;
    }
    if (cosine < kNearCopyCosine) {
        return std::min(logistic(kSimilarBias + kSimilarSlope * cosine), kMostForSimilar);
    }
    // A near-copy climbs from where similar moments stop to 100 % at the identical text.
    const double share = std::min(1.0, (cosine - kNearCopyCosine) / (1.0 - kNearCopyCosine));
    return kMostForSimilar + (1.0 - kMostForSimilar) * share;
}

double snapshot_cosine_for(double similarity) {
    if (!(similarity > 0)) {
        return -1.0;
    }
    if (similarity > kMostForSimilar) {
        const double share =
            std::min(1.0, (similarity - kMostForSimilar) / (1.0 - kMostForSimilar));
        return kNearCopyCosine + (1.0 - kNearCopyCosine) * share;
    }
    const double cosine =
        (std::log(similarity / (1.0 - similarity)) - kSimilarBias) / kSimilarSlope;
    return std::clamp(cosine, -1.0, kNearCopyCosine);
}

}  // namespace memoryd
