#include "vector_index.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace memoryd {
namespace {

// Below this many rows one thread finishes before others would have started.
constexpr std::size_t kRowsPerThread = 12'500;
constexpr std::size_t kMaxThreads = 8;

bool better(const ScoredRow& a, const ScoredRow& b) {
    return a.score != b.score ? a.score > b.score : a.row > b.row;
}

// Keeps the `count` best rows seen so far in a min-heap on `better`.
class BestRows {
  public:
    explicit BestRows(std::size_t count) : count_(count) { heap_.reserve(count); }

    void offer(const ScoredRow& candidate) {
        if (count_ == 0) {
            return;
        }
        if (heap_.size() < count_) {
            heap_.push_back(candidate);
            std::push_heap(heap_.begin(), heap_.end(), better);
        } else if (better(candidate, heap_.front())) {
            std::pop_heap(heap_.begin(), heap_.end(), better);
            heap_.back() = candidate;
            std::push_heap(heap_.begin(), heap_.end(), better);
        }
    }

    std::vector<ScoredRow> sorted() && {
        std::sort(heap_.begin(), heap_.end(), better);
        return std::move(heap_);
    }

  private:
    std::size_t count_;
    std::vector<ScoredRow> heap_;
};

}  // namespace

void VectorIndex::reserve(std::size_t rows) {
    vectors_.reserve(rows * kEmbeddingDims);
    rows_.reserve(rows);
    times_.reserve(rows);
    slots_.reserve(rows);
}

void VectorIndex::add(std::int64_t row, Millis captured_at, const Embedding& vector) {
    slots_[row] = rows_.size();
    rows_.push_back(row);
    times_.push_back(captured_at);
    vectors_.insert(vectors_.end(), vector.begin(), vector.end());
}

void VectorIndex::remove(std::int64_t row) {
    const auto found = slots_.find(row);
    if (found == slots_.end()) {
        return;
    }
    const std::size_t slot = found->second;
    const std::size_t last = rows_.size() - 1;
    slots_.erase(found);
    if (slot != last) {
        rows_[slot] = rows_[last];
        times_[slot] = times_[last];
        std::copy_n(vectors_.begin() + static_cast<std::ptrdiff_t>(last * kEmbeddingDims),
                    kEmbeddingDims,
                    vectors_.begin() + static_cast<std::ptrdiff_t>(slot * kEmbeddingDims));
        slots_[rows_[slot]] = slot;
    }
    rows_.pop_back();
    times_.pop_back();
    vectors_.resize(last * kEmbeddingDims);
}

const float* VectorIndex::vector_of(std::int64_t row) const {
    const auto found = slots_.find(row);
    return found == slots_.end() ? nullptr : vectors_.data() + found->second * kEmbeddingDims;
}

std::optional<float> VectorIndex::score(std::int64_t row, const Embedding& query) const {
    const float* stored = vector_of(row);
    if (stored == nullptr) {
        return std::nullopt;
    }
    return dot(stored, query.data());
}

VectorScan VectorIndex::scan_slice(const float* query, std::size_t begin, std::size_t end,
                                   std::size_t count, const TimeWindow& window, float floor,
                                   std::int64_t excluded) const {
    BestRows best(count);
    std::size_t at_least_floor = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (!window.contains(times_[i]) || rows_[i] == excluded) {
            continue;
        }
        const float score = dot(vectors_.data() + i * kEmbeddingDims, query);
        if (score >= floor) {
            ++at_least_floor;
            best.offer({rows_[i], score});
        }
    }
    return {std::move(best).sorted(), at_least_floor};
}

VectorScan VectorIndex::best(const float* query, std::size_t count, const TimeWindow& window,
                             float floor, std::int64_t excluded) const {
    const std::size_t total = rows_.size();
    // Splitting a scan only helps while processors are idle: with many searches at once each
    // gets its share of them, so that concurrent searches do not oversubscribe the machine.
    static std::atomic<std::size_t> scanning = 0;
    const std::size_t running = ++scanning;
    struct Done {
        ~Done() { --scanning; }
    } done;
    const std::size_t processors = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t threads = std::clamp<std::size_t>(
        total / kRowsPerThread, 1,
        std::min<std::size_t>(kMaxThreads, std::max<std::size_t>(1, processors / running)));
    if (threads == 1) {
        return scan_slice(query, 0, total, count, window, floor, excluded);
    }
    std::vector<std::future<VectorScan>> parts;
    const std::size_t step = (total + threads - 1) / threads;
    for (std::size_t begin = 0; begin < total; begin += step) {
        const std::size_t end = std::min(total, begin + step);
        parts.push_back(std::async(std::launch::async, [=, this] {
            return scan_slice(query, begin, end, count, window, floor, excluded);
        }));
    }
    BestRows merged(count);
    std::size_t at_least_floor = 0;
    for (auto& part : parts) {
        VectorScan scan = part.get();
        at_least_floor += scan.at_least_floor;
        for (const auto& row : scan.best) {
            merged.offer(row);
        }
    }
    return {std::move(merged).sorted(), at_least_floor};
}

}  // namespace memoryd
