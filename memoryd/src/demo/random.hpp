#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace memoryd {

// SplitMix64: tiny, fast and the same on every platform and standard library, which is what a
// reproducible demo dataset needs (the <random> distributions are not specified bit for bit).
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // Uniform in [low, high], both inclusive.
    std::int64_t between(std::int64_t low, std::int64_t high);
    // Uniform in [0, 1).
    double unit();
    double uniform(double low, double high) { return low + (high - low) * unit(); }
    bool chance(double probability) { return unit() < probability; }

    template <typename T>
    const T& pick(std::span<const T> items) {
        return items[static_cast<std::size_t>(between(0, std::int64_t(items.size()) - 1))];
    }

  private:
    std::uint64_t state_;
};

}  // namespace memoryd
