/*
 * Turns float embeddings into signed-byte codes and takes integer dot products of them. quantise
 * scales each vector by its own largest magnitude, and code_dot passes two code arrays to a
 * routine picked on its first call: AVX2 where the CPU has it, a plain loop elsewhere. Both
 * routines give the same sum for codes in the range quantise keeps.
 */
#include "quantised.hpp"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace memoryd {
namespace {

// Codes stay within -127..127, so the byte-pair products of the AVX2 path never saturate.
constexpr float kMaxCode = 127.0F;

std::int32_t code_dot_portable(const std::int8_t* a, const std::int8_t* b) {
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < kEmbeddingDims; ++i) {
        sum += static_cast<std::int32_t>(a[i]) * static_cast<std::int32_t>(b[i]);
    }
    return sum;
}

#if defined(__x86_64__)
// maddubs multiplies unsigned by signed bytes: |a| times b with a's sign moved onto b gives the
// same products, pairwise summed into 16 bits.
__attribute__((target("avx2"))) std::int32_t code_dot_avx2(const std::int8_t* a,
                                                           const std::int8_t* b) {
    // The loop has no tail for leftover bytes, so the dimension count must be a multiple of 32.
    static_assert(kEmbeddingDims % 32 == 0);
    __m256i sum = _mm256_setzero_si256();
    const __m256i ones = _mm256_set1_epi16(1);
    for (std::size_t i = 0; i < kEmbeddingDims; i += 32) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        // A pair reaches at most 2 * 127 * 127 = 32258, under the 16-bit limit of 32767.
        const __m256i pairs = _mm256_maddubs_epi16(_mm256_sign_epi8(x, x), _mm256_sign_epi8(y, x));
        sum = _mm256_add_epi32(sum, _mm256_madd_epi16(pairs, ones));
    }
    __m128i half = _mm_add_epi32(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1));
    half = _mm_hadd_epi32(half, half);
    half = _mm_hadd_epi32(half, half);
    return _mm_cvtsi128_si32(half);
}
#endif

using CodeDot = std::int32_t (*)(const std::int8_t*, const std::int8_t*);

CodeDot pick_code_dot() {
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx2")) {
        return code_dot_avx2;
    }
#endif
    return code_dot_portable;
}

}  // namespace

QuantisedVector quantise(const float* vector) {
    QuantisedVector out{};
    float largest = 0;
    for (std::size_t i = 0; i < kEmbeddingDims; ++i) {
        largest = std::max(largest, std::fabs(vector[i]));
    }
    // An all-zero or infinite vector keeps zero codes and scale 0, which also avoids dividing by
    // zero below.
    if (!(largest > 0) || !std::isfinite(largest)) {
        return out;
    }
    // With a largest magnitude of 0.5, a component of 0.1 comes to 25.4 and is stored as 25.
    out.scale = largest / kMaxCode;
    for (std::size_t i = 0; i < kEmbeddingDims; ++i) {
        out.codes[i] =
            static_cast<std::int8_t>(std::clamp(std::lround(vector[i] / out.scale), -127L, 127L));
    }
    return out;
}

std::int32_t code_dot(const std::int8_t* a, const std::int8_t* b) {
    static const CodeDot chosen = pick_code_dot();
    return chosen(a, b);
}

}  // namespace memoryd
