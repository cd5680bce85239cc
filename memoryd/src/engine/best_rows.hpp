#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace memoryd {

struct ScoredRow {
    std::int64_t row = 0;
    float score = 0;
};

// Higher score first; on equal scores the newer row.
inline bool ranks_higher(const ScoredRow& a, const ScoredRow& b) {
    return a.score != b.score ? a.score > b.score : a.row > b.row;
}

// Keeps the `count` best rows offered so far, in a min-heap on ranks_higher.
class BestRows {
  public:
    explicit BestRows(std::size_t count) : count_(count) { heap_.reserve(count); }

    void offer(const ScoredRow& candidate) {
        if (count_ == 0) {
            return;
        }
        if (heap_.size() < count_) {
            heap_.push_back(candidate);
            std::push_heap(heap_.begin(), heap_.end(), ranks_higher);
        } else if (ranks_higher(candidate, heap_.front())) {
            std::pop_heap(heap_.begin(), heap_.end(), ranks_higher);
            heap_.back() = candidate;
            std::push_heap(heap_.begin(), heap_.end(), ranks_higher);
        }
    }

    std::vector<ScoredRow> sorted() && {
        std::sort(heap_.begin(), heap_.end(), ranks_higher);
        return std::move(heap_);
    }

  private:
    std::size_t count_;
    std::vector<ScoredRow> heap_;
};

}  // namespace memoryd
