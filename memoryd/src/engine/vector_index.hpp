#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <shared_mutex>
#include <span>
#include <vector>

#include "best_rows.hpp"
#include "embedding.hpp"
#include "indexed_vector.hpp"
#include "model.hpp"
#include "quantised.hpp"

namespace memoryd {

struct VectorScan {
    std::vector<ScoredRow> best;  // highest exact cosine first
    // How many rows in the window scored at least the floor: exact while every row near the
    // floor was re-ranked, else counted on the quantised scores.
    std::size_t at_least_floor = 0;
};

// The exact vector of a row, from wherever the rows are stored; nothing for an unknown row.
using ExactVectorSource = std::function<std::optional<Embedding>(std::int64_t row)>;

// Top-k by cosine over every snapshot vector. Memory holds one byte per dimension (a quarter
// of the floats) in capture order, so a time window is one contiguous slice; a query scans
// the slice on those codes and re-ranks its best few candidates on the exact vectors, so the
// answer carries exact cosines and matches the exact scan but for near-ties at the cut.
// Safe for concurrent readers beside one writer.
class VectorIndex {
  public:
    explicit VectorIndex(ExactVectorSource exact) : exact_(std::move(exact)) {}

    // Adds (or replaces) rows; any capture order.
    void add(std::span<const IndexedVector> vectors);
    void remove(std::span<const std::int64_t> rows);
    void clear();
    std::size_t size() const;

    // Exact cosine between `query` and the stored vector of `row`, when the row is known.
    std::optional<float> score(std::int64_t row, const Embedding& query) const;
    std::optional<Embedding> vector_of(std::int64_t row) const { return exact_(row); }
    std::optional<RowKeys> keys_of(std::int64_t row) const;
    // The page of `row`, or the row itself when it is unknown.
    std::uint64_t page_of(std::int64_t row) const;

    // The `count` best rows captured inside `window` by exact cosine, skipping `excluded` (-1
    // for none) and rows below `floor`.
    VectorScan best(const float* query, std::size_t count, const TimeWindow& window, float floor,
                    std::int64_t excluded = -1) const;

    // Every query scored on the exact vectors of every row instead: slow, and the reference
    // the quantised scan is measured against (recall, and rankings kept the same).
    void use_exact_scan(bool exact) { exact_scan_ = exact; }

    // The flat contents, capture order, for saving and loading.
    struct Contents {
        std::vector<std::int64_t> rows;
        std::vector<Millis> times;
        std::vector<RowKeys> keys;
        std::vector<float> scales;
        std::vector<std::int8_t> codes;  // kEmbeddingDims per row
    };
    Contents contents() const;
    // Lets `read` see the contents in place, without a copy; changes wait meanwhile.
    void read_contents(const std::function<void(const Contents&)>& read) const;
    // Takes over `contents`; false (and the index left empty) when its arrays disagree.
    bool assign(Contents contents);

  private:
    struct Candidates {
        std::vector<ScoredRow> best;  // by quantised score
        std::size_t near_floor = 0;   // rows whose quantised score may hide an exact one >= floor
        std::size_t above_floor = 0;  // rows whose quantised score is >= floor
    };
    Candidates scan_slice(const QuantisedVector& query, std::size_t begin, std::size_t end,
                          std::size_t count, float floor, std::int64_t excluded) const;
    VectorScan exact_best(const float* query, std::size_t count, std::size_t begin, std::size_t end,
                          float floor, std::int64_t excluded) const;
    std::optional<std::size_t> slot_of(std::int64_t row) const;
    void restore_order();

    ExactVectorSource exact_;
    std::atomic<bool> exact_scan_ = false;
    mutable std::shared_mutex mutex_;
    Contents data_;
    std::vector<std::uint32_t> by_row_;  // slots in ascending row order
};

}  // namespace memoryd
