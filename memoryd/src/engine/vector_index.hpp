#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "embedding.hpp"
#include "model.hpp"

namespace memoryd {

struct ScoredRow {
    std::int64_t row = 0;
    float score = 0;
};

struct VectorScan {
    std::vector<ScoredRow> best;     // highest score first
    std::size_t at_least_floor = 0;  // how many rows in the window scored at least the floor
};

// All snapshot vectors in one contiguous array, scanned in full for every query: at a few
// hundred thousand rows a straight pass over memory beats any approximate structure in both
// simplicity and exactness.
class VectorIndex {
  public:
    void reserve(std::size_t rows);
    void add(std::int64_t row, Millis captured_at, const Embedding& vector);
    // Forgets `row`; the last slot moves into its place.
    void remove(std::int64_t row);
    std::size_t size() const { return rows_.size(); }

    // Cosine between `query` and the stored vector of `row`, when the row is known.
    std::optional<float> score(std::int64_t row, const Embedding& query) const;
    const float* vector_of(std::int64_t row) const;

    // The `count` best rows captured inside `window`, skipping `excluded` (-1 for none) and rows
    // below `floor`.
    VectorScan best(const float* query, std::size_t count, const TimeWindow& window, float floor,
                    std::int64_t excluded = -1) const;

  private:
    VectorScan scan_slice(const float* query, std::size_t begin, std::size_t end, std::size_t count,
                          const TimeWindow& window, float floor, std::int64_t excluded) const;

    std::vector<float> vectors_;
    std::vector<std::int64_t> rows_;
    std::vector<Millis> times_;
    std::unordered_map<std::int64_t, std::size_t> slots_;
};

}  // namespace memoryd
