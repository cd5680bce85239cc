#pragma once

// The figures a ranking earns on the judged set: nDCG@10 and P@5 for what was asked, and how
// well the shown percentages track relevance, for searches and for similar moments.
#include <cstddef>
#include <string>
#include <vector>

#include "judged_set.hpp"

namespace memoryd::judged {

enum class Part { all, fitted, held_out };

struct SearchFigures {
    std::size_t queries = 0;  // with answers; nDCG and P@5 are their means
    double ndcg_at_10 = 0;
    double precision_at_5 = 0;                 // of min(5, answers) places
    std::size_t hits = 0;                      // every hit of every query, up to 30 each
    std::size_t high = 0, high_relevant = 0;   // hits shown at 70 % and above
    std::size_t low = 0, low_irrelevant = 0;   // hits shown under 40 %
    std::size_t absent = 0, absent_shown = 0;  // absent topics, and those with a hit at 40 %+
    std::vector<std::string> misses;           // queries whose P@5 falls under 0.6
};

struct SimilarFigures {
    std::size_t sources = 0, tiles = 0;        // tiles: entries at the detail view's 0.4
    std::size_t high = 0, high_relevant = 0;   // tiles at 70 % and above, of the same topic
    std::size_t top = 0, top_near_copies = 0;  // tiles at 95 % and above, near-copies of it
    std::size_t low = 0, low_irrelevant = 0;   // tiles under 40 %, asked for with no threshold
};

// The hits of `query` as the search bar asks for them (k 30).
SearchAnswer run(JudgedDemo& demo, const JudgedQuery& query);

SearchFigures search_figures(JudgedDemo& demo, Part part);
SimilarFigures similar_figures(JudgedDemo& demo);

// The kind of work an episode is (the leading words its catalogue title template fixes).
std::string topic_of(const Episode& episode);

// How much a similar moment is one: 1 for the same piece of work (episode) or the same kind of
// page (its title but for numbers and dates), 0.5 for the same kind of work otherwise, else 0.
double similar_relevance(JudgedDemo& demo, const Snapshot& source, const Snapshot& hit);

// Lines ready to print: "nDCG@10 0.84  P@5 0.81  ...".
std::string describe(const SearchFigures& f);
std::string describe(const SimilarFigures& f);

}  // namespace memoryd::judged
