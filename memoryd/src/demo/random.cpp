/*
 * Each draw is a pure function of a running 64-bit state, so equal seeds replay equal sequences.
 */
#include "random.hpp"

namespace memoryd {

std::uint64_t Random::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::int64_t Random::between(std::int64_t low, std::int64_t high) {
    if (high <= low) {
        return low;
    }
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<std::int64_t>(next() % span);
}

double Random::unit() {
    // The top 53 bits fit a double exactly, so the result never rounds up to 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

}  // namespace memoryd
