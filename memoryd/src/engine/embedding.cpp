#include "embedding.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "text.hpp"

namespace memoryd {
namespace {

constexpr std::size_t kProbes = 4;
constexpr float kWordWeight = 1.0F;
constexpr float kPairWeight = 0.6F;
constexpr float kCharGramWeight = 0.2F;
// Four characters: long enough that unrelated words rarely share one ("replication" and
// "splice" share three-letter runs), short enough that a typo leaves most of a word's intact.
constexpr std::size_t kCharGram = 4;

// FNV-1a over a kind tag and the feature; fixed forever, since stored vectors depend on it.
std::uint64_t feature_hash(std::string_view kind, std::string_view feature) {
    std::uint64_t h = stable_hash({kind, "\x1f", feature});
    // FNV's low bits are weak for short inputs; a final avalanche spreads them.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

}  // namespace

void EmbeddingBuilder::add_feature(std::string_view kind, std::string_view feature, float weight) {
    // Each feature lands in several places with its own signs: with few dimensions two
    // features often share one, and spreading each over several keeps such a collision from
    // ever carrying a whole word's weight into an unrelated match.
    std::uint64_t h = feature_hash(kind, feature);
    for (std::size_t probe = 0; probe < kProbes; ++probe) {
        const double sign = (h >> 63) != 0 ? -1.0 : 1.0;
        sums_[(h >> 8) % kEmbeddingDims] += sign * weight;
        h = h * 0x9e3779b97f4a7c15ULL + 0x632be59bd9b4e019ULL;
        h ^= h >> 29;
    }
}

void EmbeddingBuilder::add(std::string_view text, float weight) {
    const std::vector<std::string> words = words_of(text);
    const std::string* previous = nullptr;
    for (const auto& word : words) {
        if (is_stopword(word)) {
            previous = nullptr;
            continue;
        }
        add_feature("w", word, kWordWeight * weight);
        if (previous != nullptr) {
            add_feature("p", *previous + ' ' + word, kPairWeight * weight);
        }
        previous = &word;
        // Numbers match as whole words only; "2025" and "1205" have nothing in common.
        if (word.find_first_not_of("0123456789") == std::string::npos) {
            continue;
        }
        const std::string framed = '<' + word + '>';
        for (std::size_t i = 0; i + kCharGram <= framed.size(); ++i) {
            add_feature("c", std::string_view(framed).substr(i, kCharGram),
                        kCharGramWeight * weight);
        }
    }
}

Embedding EmbeddingBuilder::finish() const {
    double norm = 0;
    for (const double v : sums_) {
        norm += v * v;
    }
    Embedding out{};
    if (norm <= 0) {
        return out;
    }
    const double scale = 1.0 / std::sqrt(norm);
    for (std::size_t i = 0; i < kEmbeddingDims; ++i) {
        out[i] = static_cast<float>(sums_[i] * scale);
    }
    return out;
}

Embedding embed_text(std::string_view text) {
    EmbeddingBuilder builder;
    builder.add(text);
    return builder.finish();
}

Embedding embed_snapshot(const Snapshot& snapshot) {
    EmbeddingBuilder builder;
    builder.add(snapshot.title, 2.0F);
    builder.add(snapshot.window_title, 1.0F);
    builder.add(snapshot.app, 1.0F);
    builder.add(snapshot.summary, 1.0F);
    for (const auto& bullet : snapshot.bullets) {
        builder.add(bullet, 0.8F);
    }
    for (const auto& tag : snapshot.tags) {
        builder.add(tag, 1.5F);
    }
    for (const auto& entity : snapshot.entities) {
        builder.add(entity, 1.5F);
    }
    // A screen's running text is long and mostly furniture; it may tip a match, not make one.
    builder.add(snapshot.text, 0.3F);
    return builder.finish();
}

float dot(const float* a, const float* b) {
    // Independent partial sums let the compiler vectorise without reordering a single sum.
    constexpr std::size_t kLanes = 16;
    static_assert(kEmbeddingDims % kLanes == 0);
    float partial[kLanes] = {};
    for (std::size_t i = 0; i < kEmbeddingDims; i += kLanes) {
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            partial[lane] += a[i + lane] * b[i + lane];
        }
    }
    float sum = 0;
    for (const float p : partial) {
        sum += p;
    }
    return sum;
}

}  // namespace memoryd
