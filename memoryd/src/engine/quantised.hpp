#pragma once

#include <cstdint>

#include "embedding.hpp"

namespace memoryd {

// A vector rounded to signed bytes with one scale: component i is about codes[i] * scale.
// A quarter of the float vector's size, and its dot products run on whole bytes, so a scan
// over a million of them stays within memory bandwidth.
struct QuantisedVector {
    std::int8_t codes[kEmbeddingDims];
    float scale = 0;
};

QuantisedVector quantise(const float* vector);

// The integer dot product of two code arrays of kEmbeddingDims bytes each; times both scales it
// approximates the dot product of the original vectors.
std::int32_t code_dot(const std::int8_t* a, const std::int8_t* b);

}  // namespace memoryd
