#include "stored_vector_index.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace memoryd {
namespace {

// Changes after which the saved index is written again while the service runs (a recorder's
// week), so that a crash rarely costs a rebuild; a bulk import, which changes much at once,
// writes it again only when a quarter of it is new, so its saves add up to a few times the
// index rather than growing with the square of its size.
constexpr std::int64_t kChangesBetweenSaves = 20'000;
constexpr std::int64_t kShareOfIndexBetweenSaves = 4;
constexpr std::size_t kRebuildBatch = 8'192;

}  // namespace

StoredVectorIndex::StoredVectorIndex(Store& store, const ProgressLine& progress)
    : store_(store), index_([&store](std::int64_t row) { return store.vector(row); }) {
    // The stamp is read before the listener is in place and the load, so a change made in
    // between only makes the saved index look stale: rebuilt, never wrong.
    stamp_ = {store.store_id(), store.generation()};
    const std::string& path = store.index_path();
    if (!path.empty()) {
        if (auto saved = load_vector_file(path, stamp_)) {
            loaded_ = index_.assign(std::move(*saved));
        }
    }
    listener_ = store.listen([this](const StoreChange& change) { follow(change); });
    if (!loaded_) {
        rebuild(progress);
    } else {
        saved_generation_ = stamp_.generation;
    }
}

StoredVectorIndex::~StoredVectorIndex() {
    store_.unlisten(listener_);
    save();
}

void StoredVectorIndex::rebuild(const ProgressLine& progress) {
    const auto started = std::chrono::steady_clock::now();
    const std::size_t expected = store_.overview().snapshots;
    const bool worth_telling = progress && expected >= 50'000;
    if (worth_telling) {
        progress("building the vector index of " + std::to_string(expected) + " snapshots");
    }
    {
        std::lock_guard lock(stamp_mutex_);
        stamp_.generation = store_.generation();
    }
    index_.clear();
    std::vector<IndexedVector> batch;
    batch.reserve(kRebuildBatch);
    store_.each_vector([&](const IndexedVector& v) {
        batch.push_back(v);
        if (batch.size() == kRebuildBatch) {
            index_.add(batch);
            batch.clear();
        }
    });
    index_.add(batch);
    if (worth_telling) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        char line[96];
        std::snprintf(line, sizeof line, "vector index built in %.1f s", seconds);
        progress(line);
    }
    save();
}

void StoredVectorIndex::follow(const StoreChange& change) {
    if (!change.removed.empty()) {
        index_.remove(change.removed);
    }
    if (!change.added.empty()) {
        index_.add(change.added);
    }
    bool due = false;
    {
        std::lock_guard lock(stamp_mutex_);
        stamp_.generation = change.generation;
        const auto size = static_cast<std::int64_t>(index_.size());
        due = stamp_.generation - saved_generation_ >=
              std::max(kChangesBetweenSaves, size / kShareOfIndexBetweenSaves);
    }
    if (due) {
        save();
    }
}

bool StoredVectorIndex::save() {
    const std::string& path = store_.index_path();
    IndexStamp stamp;
    {
        std::lock_guard lock(stamp_mutex_);
        stamp = stamp_;
    }
    if (path.empty() || stamp.generation == saved_generation_) {
        return true;
    }
    bool saved = false;
    index_.read_contents([&](const VectorIndex::Contents& contents) {
        saved = save_vector_file(path, stamp, contents);
    });
    if (saved) {
        std::lock_guard lock(stamp_mutex_);
        saved_generation_ = stamp.generation;
    }
    return saved;
}

}  // namespace memoryd
