#pragma once

namespace memoryd {

// A hit's scores as the service reports them: the cosine of the vector match and FTS5's BM25
// (sign turned, so larger is better; 0 when the keywords do not match at all).
struct HitScores {
    double vector_score = 0;
    double bm25_score = 0;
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

// The hit's `similarity`: either signal can carry it, and both together weigh more than
// either alone (1 - (1 - a)(1 - b)), always inside 0..1.
double search_similarity(const HitScores& scores);

// The `similarity` of one snapshot to another: their vectors' cosine, stretched the same way
// and clamped to 0..1.
double snapshot_similarity(double cosine);
// The cosine below which a snapshot's similarity falls under `similarity`.
double snapshot_cosine_for(double similarity);

}  // namespace memoryd
