#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model.hpp"

namespace memoryd {

inline constexpr std::size_t kEmbeddingDims = 256;

// A unit-length text vector. Its features are hashed into a fixed number of dimensions with a
// hashed sign, so unrelated texts land near a cosine of 0 and the vector needs no vocabulary.
using Embedding = std::array<float, kEmbeddingDims>;

class EmbeddingBuilder {
  public:
    // Adds the words of `text` (word unigrams, adjacent-word pairs and character 4-grams of each
    // word, which let "kubernets" still meet "kubernetes"), scaled by `weight`.
    void add(std::string_view text, float weight = 1.0F);
    // The normalised vector; all zeros when nothing was added.
    Embedding finish() const;

  private:
    void add_feature(std::string_view kind, std::string_view feature, float weight);

    std::array<double, kEmbeddingDims> sums_{};
};

Embedding embed_text(std::string_view text);

// What a snapshot is about, with its title and labels counting more than its running text.
Embedding embed_snapshot(const Snapshot& snapshot);

// Dot product of two vectors of kEmbeddingDims floats; for unit vectors, their cosine.
float dot(const float* a, const float* b);
inline float dot(const Embedding& a, const Embedding& b) {
    return dot(a.data(), b.data());
}

}  // namespace memoryd
