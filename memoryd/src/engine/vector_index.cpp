/*
 * Keeps the vectors as parallel arrays in capture order, plus a list of slots in row order, and
 * answers nearest-row queries in two stages. A query cuts the time window to a slot range by
 * binary search, scans that range on the quantised codes, in several threads when it is large,
 * then scores the surviving candidates on their exact vectors. Readers share the lock and writers
 * hold it alone. Adding, removing and assigning end by restoring both orders, because the window
 * search and the row lookup are binary searches that need them. A slot number therefore means
 * something only while the lock is held.
 */
#include "vector_index.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <numeric>
#include <thread>

namespace memoryd {
namespace {

// Below this many rows one thread finishes before others would have started.
constexpr std::size_t kRowsPerThread = 50'000;
constexpr std::size_t kMaxThreads = 8;
// How far a quantised cosine can fall short of the exact one: rounding each component to
// 1/127 of the largest leaves errors far below this (measured under 0.005 on the benchmark's
// data), so a row scored this far under the floor on its codes cannot reach it exactly.
constexpr float kQuantisedSlack = 0.03F;

// How many candidates of the quantised scan are re-ranked exactly for `count` results: enough
// that near-ties at the cut rarely push a true result out, few enough to fetch quickly.
std::size_t candidates_for(std::size_t count) {
    // For 10 results this gives 84 candidates, for a single one 66.
    return 2 * count + 64;
}

}  // namespace

std::size_t VectorIndex::size() const {
    std::shared_lock lock(mutex_);
    return data_.rows.size();
}

// Takes no lock itself: the caller must hold mutex_, shared or exclusive. by_row_ stores slots, so
// the comparison looks up the row behind each slot.
std::optional<std::size_t> VectorIndex::slot_of(std::int64_t row) const {
    const auto found = std::lower_bound(
        by_row_.begin(), by_row_.end(), row,
        [this](std::uint32_t slot, std::int64_t wanted) { return data_.rows[slot] < wanted; });
    // The search stops at the first row not below the wanted one, so the end or a larger row both
    // mean that the row is unknown.
    if (found == by_row_.end() || data_.rows[*found] != row) {
        return std::nullopt;
    }
    return *found;
}

// Needs the exclusive lock. Sorts slot numbers first and then moves all five arrays by them, which
// keeps the arrays parallel. Rows {7, 5, 9} taken at {30, 10, 20} give the order {1, 2, 0}, so the
// rows become {5, 9, 7} and by_row_ becomes {0, 2, 1}.
void VectorIndex::restore_order() {
    Contents& d = data_;
    const std::size_t n = d.rows.size();
    const auto earlier = [&d](std::size_t a, std::size_t b) {
        // The row breaks ties, so rows with equal times always come out in the same order.
        return d.times[a] != d.times[b] ? d.times[a] < d.times[b] : d.rows[a] < d.rows[b];
    };
    std::vector<std::uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0U);
    // `order` still counts 0, 1, 2 here, so this tests the data itself and skips the copy when
    // nothing is out of place.
    if (!std::is_sorted(order.begin(), order.end(), earlier)) {
        std::sort(order.begin(), order.end(), earlier);
        Contents sorted;
        sorted.rows.reserve(n);
        sorted.times.reserve(n);
        sorted.keys.reserve(n);
        sorted.scales.reserve(n);
        sorted.codes.resize(n * kEmbeddingDims);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t from = order[i];
            sorted.rows.push_back(d.rows[from]);
            sorted.times.push_back(d.times[from]);
            sorted.keys.push_back(d.keys[from]);
            sorted.scales.push_back(d.scales[from]);
            std::copy_n(d.codes.begin() + static_cast<std::ptrdiff_t>(from * kEmbeddingDims),
                        kEmbeddingDims,
                        sorted.codes.begin() + static_cast<std::ptrdiff_t>(i * kEmbeddingDims));
        }
        d = std::move(sorted);
        // The slots were just renumbered, so the old permutation no longer describes them.
        std::iota(order.begin(), order.end(), 0U);
    }
    // Rows mostly arrive in capture order, and then this is already sorted.
    const auto lower_row = [&d](std::uint32_t a, std::uint32_t b) { return d.rows[a] < d.rows[b]; };
    if (!std::is_sorted(order.begin(), order.end(), lower_row)) {
        std::sort(order.begin(), order.end(), lower_row);
    }
    by_row_ = std::move(order);
}

void VectorIndex::add(std::span<const IndexedVector> vectors) {
    std::unique_lock lock(mutex_);
    for (const auto& v : vectors) {
        const QuantisedVector q = quantise(v.vector.data());
        std::size_t slot = 0;
        if (const auto existing = slot_of(v.row)) {
            slot = *existing;
            // A replaced row may get a new time, which can leave it out of order until
            // restore_order() runs.
            data_.times[slot] = v.captured_at;
            data_.keys[slot] = v.keys;
            data_.scales[slot] = q.scale;
        } else {
            slot = data_.rows.size();
            data_.rows.push_back(v.row);
            data_.times.push_back(v.captured_at);
            data_.keys.push_back(v.keys);
            data_.scales.push_back(q.scale);
            data_.codes.resize(data_.codes.size() + kEmbeddingDims);
        }
        std::copy_n(q.codes, kEmbeddingDims,
                    data_.codes.begin() + static_cast<std::ptrdiff_t>(slot * kEmbeddingDims));
    }
    // Once for the whole batch, and before the lock is released, so no reader sees the arrays
    // unsorted.
    restore_order();
}

void VectorIndex::remove(std::span<const std::int64_t> rows) {
    std::vector<std::int64_t> gone(rows.begin(), rows.end());
    // Sorted for the binary search below. Unknown or repeated rows in the request do no harm.
    std::sort(gone.begin(), gone.end());
    std::unique_lock lock(mutex_);
    Contents& d = data_;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < d.rows.size(); ++i) {
        if (std::binary_search(gone.begin(), gone.end(), d.rows[i])) {
            continue;
        }
        // Moves the remaining rows down in place. `kept` never passes `i`, so only slots already
        // examined are overwritten: dropping slot 1 of four moves 2 to 1 and 3 to 2.
        if (kept != i) {
            d.rows[kept] = d.rows[i];
            d.times[kept] = d.times[i];
            d.keys[kept] = d.keys[i];
            d.scales[kept] = d.scales[i];
            std::copy_n(d.codes.begin() + static_cast<std::ptrdiff_t>(i * kEmbeddingDims),
                        kEmbeddingDims,
                        d.codes.begin() + static_cast<std::ptrdiff_t>(kept * kEmbeddingDims));
        }
        ++kept;
    }
    d.rows.resize(kept);
    d.times.resize(kept);
    d.keys.resize(kept);
    d.scales.resize(kept);
    d.codes.resize(kept * kEmbeddingDims);
    // The capture order survives the move, but the slots have shifted, so by_row_ has to be
    // rebuilt.
    restore_order();
}

void VectorIndex::clear() {
    std::unique_lock lock(mutex_);
    data_ = {};
    by_row_.clear();
}

std::optional<float> VectorIndex::score(std::int64_t row, const Embedding& query) const {
    // Asks the exact source directly, so it needs no lock and does not depend on the row being in
    // the index.
    const auto stored = exact_(row);
    if (!stored) {
        return std::nullopt;
    }
    return dot(*stored, query);
}

std::optional<RowKeys> VectorIndex::keys_of(std::int64_t row) const {
    std::shared_lock lock(mutex_);
    const auto slot = slot_of(row);
    return slot ? std::optional(data_.keys[*slot]) : std::nullopt;
}

std::uint64_t VectorIndex::page_of(std::int64_t row) const {
    const auto keys = keys_of(row);
    return keys ? keys->page : static_cast<std::uint64_t>(row);
}

// Takes no lock: best() holds the shared one for as long as the slices are being scanned.
VectorIndex::Candidates VectorIndex::scan_slice(const QuantisedVector& query, std::size_t begin,
                                                std::size_t end, std::size_t count, float floor,
                                                std::int64_t excluded) const {
    BestRows best(count);
    Candidates out;
    // With a floor of 0.5 rows count as near from 0.47: one at 0.48 becomes a candidate but is not
    // counted as above the floor.
    const float near = floor - kQuantisedSlack;
    const std::int8_t* codes = data_.codes.data();
    for (std::size_t i = begin; i < end; ++i) {
        const float score = static_cast<float>(code_dot(query.codes, codes + i * kEmbeddingDims)) *
                            query.scale * data_.scales[i];
        if (score < near || data_.rows[i] == excluded) {
            continue;
        }
        // Counted whether or not the row ends up among the best, so that best() can tell when
        // candidates were cut off.
        ++out.near_floor;
        out.above_floor += score >= floor ? 1 : 0;
        best.offer({data_.rows[i], score});
    }
    out.best = std::move(best).sorted();
    return out;
}

VectorScan VectorIndex::best(const float* query, std::size_t count, const TimeWindow& window,
                             float floor, std::int64_t excluded) const {
    // at_least_floor is 0 here too, since nothing is scanned.
    if (count == 0) {
        return {};
    }
    const QuantisedVector quantised = quantise(query);
    const std::size_t pool = candidates_for(count);
    // Held until the return, through the threads and the exact scoring, so the slot range stays
    // valid.
    std::shared_lock lock(mutex_);
    // Capture order makes the window one slice.
    const auto first = std::lower_bound(data_.times.begin(), data_.times.end(), window.start);
    // Both ends of the window are included: times {10, 20, 30} with a window from 15 to 30 give
    // slots 1 up to, not including, 3. Searching from `first` keeps the range from turning
    // negative when the window ends before it starts.
    const auto last = std::upper_bound(first, data_.times.end(), window.end);
    const auto begin = static_cast<std::size_t>(first - data_.times.begin());
    const auto end = static_cast<std::size_t>(last - data_.times.begin());
    if (exact_scan_) {
        return exact_best(query, count, begin, end, floor, excluded);
    }

    // Splitting a scan only helps while processors are idle: with many searches at once each
    // gets its share of them, so that concurrent searches do not oversubscribe the machine.
    static std::atomic<std::size_t> scanning = 0;
    // Includes this scan, so the division below never divides by zero.
    const std::size_t running = ++scanning;
    struct Done {
        // A destructor gives the place back on every way out, exceptions included.
        ~Done() { --scanning; }
    } done;
    // hardware_concurrency() may return 0 when the number is not known.
    const std::size_t processors = std::max(1U, std::thread::hardware_concurrency());
    // 120,000 rows ask for 2 threads and 500,000 for 10; with 8 processors and 2 running scans the
    // share is 4, so they get 2 and 4. The inner maximum keeps the upper bound from falling below
    // the lower one, which clamp requires.
    const std::size_t threads = std::clamp<std::size_t>(
        (end - begin) / kRowsPerThread, 1,
        std::min<std::size_t>(kMaxThreads, std::max<std::size_t>(1, processors / running)));
    Candidates all;
    if (threads == 1) {
        all = scan_slice(quantised, begin, end, pool, floor, excluded);
    } else {
        std::vector<std::future<Candidates>> parts;
        // Rounded up so that there are never more slices than threads: 100,001 rows on 2 threads
        // make slices of 50,001 and 50,000.
        const std::size_t step = (end - begin + threads - 1) / threads;
        for (std::size_t from = begin; from < end; from += step) {
            const std::size_t to = std::min(end, from + step);
            // The bounds are copied because they change with the loop. The query can be a
            // reference: these futures wait for their threads when destroyed, which happens before
            // `quantised` and the lock go. Each slice keeps a full pool, since all the best rows
            // may lie in one.
            parts.push_back(std::async(std::launch::async, [=, this, &quantised] {
                return scan_slice(quantised, from, to, pool, floor, excluded);
            }));
        }
        BestRows merged(pool);
        for (auto& part : parts) {
            Candidates c = part.get();
            all.near_floor += c.near_floor;
            all.above_floor += c.above_floor;
            for (const auto& row : c.best) {
                merged.offer(row);
            }
        }
        all.best = std::move(merged).sorted();
    }

    // The exact cosines decide, and are what the caller reports.
    std::vector<std::int64_t> rows;
    rows.reserve(all.best.size());
    for (const auto& candidate : all.best) {
        rows.push_back(candidate.row);
    }
    std::sort(rows.begin(), rows.end());  // neighbouring rows share pages of the store
    BestRows exact(count);
    std::size_t exact_above = 0;
    for (const std::int64_t row : rows) {
        const auto stored = exact_(row);
        if (!stored) {
            continue;
        }
        const float score = dot(stored->data(), query);
        // The slack let in rows that may still fail: with a floor of 0.5, a candidate at 0.48
        // stays if its exact cosine is 0.51 and goes if it is 0.49.
        if (score >= floor) {
            ++exact_above;
            exact.offer({row, score});
        }
    }
    // Every row that could reach the floor was re-ranked: the exact count is known.
    const bool all_seen = all.near_floor <= all.best.size();
    // With a pool of 84, 60 near rows were all re-ranked and the exact count holds; with 5,000 the
    // count comes from the codes.
    return {std::move(exact).sorted(), all_seen ? exact_above : all.above_floor};
}

VectorScan VectorIndex::exact_best(const float* query, std::size_t count, std::size_t begin,
                                   std::size_t end, float floor, std::int64_t excluded) const {
    BestRows best(count);
    std::size_t above = 0;
    for (std::size_t i = begin; i < end; ++i) {
        // An excluded row is not fetched at all. It and a row without a vector get a score below
        // the floor, so neither is counted.
        const auto stored = data_.rows[i] == excluded ? std::nullopt : exact_(data_.rows[i]);
        const float score = stored ? dot(stored->data(), query) : floor - 1;
        if (score >= floor) {
            ++above;
            best.offer({data_.rows[i], score});
        }
    }
    return {std::move(best).sorted(), above};
}

VectorIndex::Contents VectorIndex::contents() const {
    std::shared_lock lock(mutex_);
    return data_;
}

void VectorIndex::read_contents(const std::function<void(const Contents&)>& read) const {
    std::shared_lock lock(mutex_);
    // Runs under the shared lock, so `read` must not change the index, which would wait for
    // itself.
    read(data_);
}

bool VectorIndex::assign(Contents contents) {
    const std::size_t n = contents.rows.size();
    const bool whole = contents.times.size() == n && contents.keys.size() == n &&
                       contents.scales.size() == n && contents.codes.size() == n * kEmbeddingDims;
    std::unique_lock lock(mutex_);
    // `whole` was settled before the move empties `contents`. Loaded rows may be in any order, as
    // restore_order() follows; for an empty index it also clears by_row_.
    data_ = whole ? std::move(contents) : Contents{};
    restore_order();
    return whole;
}

}  // namespace memoryd
