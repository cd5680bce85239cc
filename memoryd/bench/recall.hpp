#pragma once

#include <vector>

#include "engine/embedding.hpp"
#include "engine/store.hpp"
#include "engine/vector_index.hpp"

namespace memoryd::bench {

struct Recall {
    double at_30 = 0;         // of the 30 nearest, unfloored, averaged over the queries
    double quantised_ms = 0;  // median time of one top-30 query on the index
};

// The share of the exact scan's 30 best rows that the index's top 30 holds (a row of the same
// exact score as the 30th counts), with the exact scan made in one pass over the store.
Recall recall_at_30(Store& store, const VectorIndex& index, const std::vector<Embedding>& queries);

}  // namespace memoryd::bench
