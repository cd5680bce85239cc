#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "vector_index.hpp"

namespace memoryd {

// Which state of which store a saved index reflects: an index is only ever read back into
// the store it was made from, at the generation it was made at.
struct IndexStamp {
    std::string store_id;
    std::int64_t generation = 0;
};

// Writes the index beside the store, atomically (a temporary file renamed over the old one),
// so a crash leaves either the old file or the new one. Returns false when it could not.
bool save_vector_file(const std::string& path, const IndexStamp& stamp,
                      const VectorIndex::Contents& contents);

// The saved contents, when the file exists, is whole and carries exactly `stamp`.
std::optional<VectorIndex::Contents> load_vector_file(const std::string& path,
                                                      const IndexStamp& stamp);

}  // namespace memoryd
