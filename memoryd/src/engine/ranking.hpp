#pragma once

#include <array>
#include <cstddef>

namespace memoryd {

// A hit's evidence. `vector_score` (the cosine of the vector match) and `bm25_score` (FTS5's
// BM25 with its sign turned, 0 when no keyword matches) are reported as they are; `coverage`
// is the share of the query's words, weighted by their rarity, that the moment's text holds;
// `title_coverage` that of its title and its episode's; `episode_coverage` that of all the
// episode's matching moments together.
struct HitScores {
    double vector_score = 0;
    double bm25_score = 0;
    double coverage = 0;
    double title_coverage = 0;
    double episode_coverage = 0;
};

// The cosine a vector match must exceed to count as evidence. Measured on the demo data:
// 1 500 queries of random letters reach 0.373 at most (99th percentile 0.305), and misspelt
// words score no higher than such noise, so only a cosine clearly above it says anything.
inline constexpr double kVectorNoiseFloor = 0.42;

// How strongly the keyword match alone speaks for the hit, 0..1. BM25 grows without bound
// and with the rarity of the words, so it saturates: a rare word matched in a title is near 1,
// a common word in running text stays low.
double keyword_strength(double bm25);

// How strongly the vector match alone speaks for the hit, 0..1: nothing up to the noise floor,
// then growing to 1 at the cosine of a full match.
double vector_strength(double cosine);

// The inputs of the relevance model, in the order of its weights.
inline constexpr std::size_t kSearchFeatures = 7;
std::array<double, kSearchFeatures> search_features(const HitScores& scores);

// The hit's `similarity`: the chance that it answers the query, from a logistic model over
// search_features fitted on the judged relevance set. Always inside 0..1.
double search_similarity(const HitScores& scores);

// The `similarity` of one snapshot to another: how much of a similar moment it is (the same
// piece of work or kind of page fully, the same kind of work by half),
// from a logistic model over the cosine fitted on the demo; 95 % and more only for near-copies
// (the same text but for a few numbers).
double snapshot_similarity(double cosine);
// The lowest cosine whose snapshot similarity reaches `similarity`.
double snapshot_cosine_for(double similarity);

}  // namespace memoryd
