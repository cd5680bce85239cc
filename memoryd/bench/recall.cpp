/*
 * Measures how closely the index's top 30 follows an exact ranking. One pass over the store offers
 * each vector to one collector per query; each query is then run on the index, and only that call
 * is timed.
 */
#include "recall.hpp"

#include "engine/best_rows.hpp"
#include "figures.hpp"

namespace memoryd::bench {

Recall recall_at_30(Store& store, const VectorIndex& index, const std::vector<Embedding>& queries) {
    constexpr std::size_t kCount = 30;
    std::vector<BestRows> exact(queries.size(), BestRows(kCount));
    store.each_vector([&](const IndexedVector& v) {
        for (std::size_t q = 0; q < queries.size(); ++q) {
            exact[q].offer({v.row, dot(v.vector, queries[q])});
        }
    });
    Recall out;
    std::vector<double> ms;
    for (std::size_t q = 0; q < queries.size(); ++q) {
        const std::vector<ScoredRow> truth = std::move(exact[q]).sorted();
        const auto started = Clock::now();
        const VectorScan found = index.best(queries[q].data(), kCount, {}, -2.0F);
        ms.push_back(ms_since(started));
        std::size_t hits = 0;
        for (const auto& row : found.best) {
            // Scores are compared, not row ids, so a tie at rank 30 counts; 27 matches among 30
            // rows give 0.9.
            hits += !truth.empty() && row.score >= truth.back().score - 1e-6F ? 1 : 0;
        }
        out.at_30 += static_cast<double>(hits) / static_cast<double>(truth.size());
    }
    out.at_30 /= static_cast<double>(queries.size());
    out.quantised_ms = percentile(ms, 0.5);
    return out;
}

}  // namespace memoryd::bench
