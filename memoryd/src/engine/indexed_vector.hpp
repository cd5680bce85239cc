#pragma once

#include <cstdint>

#include "embedding.hpp"
#include "model.hpp"
#include "row_keys.hpp"

namespace memoryd {

// What the vector side keeps of one stored snapshot.
struct IndexedVector {
    std::int64_t row = 0;
    Millis captured_at = 0;
    RowKeys keys;
    Embedding vector{};
};

}  // namespace memoryd
