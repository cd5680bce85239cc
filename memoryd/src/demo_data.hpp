#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model.hpp"

namespace memoryd {

struct DemoOptions {
    Millis now = 0;  // every moment lies before this, the newest a few minutes before
    std::uint64_t seed = 1;
    Millis span = 60 * kMillisPerDay;  // how far back the moments reach
    std::size_t max_snapshots = 0;     // at most this many; 0: as many as the span holds
    // The pause between two episodes, in hours; a shorter pause packs more into the span.
    double min_gap_hours = 3;
    double max_gap_hours = 30;
    bool screenshots = true;
};

// The four standing priorities, in display order.
std::vector<Goal> demo_goals();

// A deterministic dataset: the same options give the same data. Episodes of 2 to 8 moments,
// newest last, each with its screenshot when asked; identifiers count up with time.
Dataset make_demo_dataset(const DemoOptions& options);

}  // namespace memoryd
