#pragma once

#include <cstdint>
#include <mutex>

#include "store.hpp"
#include "vector_file.hpp"
#include "vector_index.hpp"

namespace memoryd {

// The vector index of one store. Opening reads the saved index when it was saved from this
// very store at its present generation, and otherwise makes it again from the stored vectors
// (and saves it); from then on it follows every change the store commits, and is saved again
// now and then, and when it closes, so a restart finds it ready.
class StoredVectorIndex {
  public:
    explicit StoredVectorIndex(Store& store, const ProgressLine& progress = {});
    ~StoredVectorIndex();
    StoredVectorIndex(const StoredVectorIndex&) = delete;
    StoredVectorIndex& operator=(const StoredVectorIndex&) = delete;

    VectorIndex& index() { return index_; }
    // Whether opening found a saved index it could use.
    bool loaded() const { return loaded_; }
    // Writes the index when it changed since it was read or last written; false when writing
    // failed (the store stays whole; the next start makes the index again).
    bool save();

  private:
    void rebuild(const ProgressLine& progress);
    void follow(const StoreChange& change);

    Store& store_;
    VectorIndex index_;
    std::mutex stamp_mutex_;
    IndexStamp stamp_;
    std::int64_t saved_generation_ = -1;
    bool loaded_ = false;
    std::size_t listener_ = 0;
};

}  // namespace memoryd
