#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/model.hpp"

namespace memoryd {

struct DemoOptions {
    Millis now = 0;  // every moment lies before this, the newest a few minutes before
    std::uint64_t seed = 1;
    Millis span = 90 * kMillisPerDay;  // how far back the moments reach
    // The user's clock: minutes east of UTC, so that working hours fall in the local day.
    int utc_offset_minutes = 0;
    bool screenshots = true;
};

// The four standing priorities, in display order.
std::vector<Goal> demo_goals();

// A deterministic dataset: the same options give the same data. Working days hold a morning
// and an afternoon of work and often an evening of something else, weekends are quieter;
// every episode is a piece of work of its own, so no title recurs in another episode. Newest
// last; identifiers count up with time.
Dataset make_demo_dataset(const DemoOptions& options);

// A large synthetic dataset for benchmarks: `count` moments drawn from the same material over
// many years, titles allowed to recur. Without screenshots.
Dataset make_bulk_dataset(Millis now, std::size_t count, std::uint64_t seed = 1);

}  // namespace memoryd
