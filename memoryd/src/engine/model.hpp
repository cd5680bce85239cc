#pragma once

#include <limits>
#include <string>
#include <vector>

#include "timestamps.hpp"

namespace memoryd {

// One of the user's standing priorities; searches for "goal:" + id return the moments tied to it.
struct Goal {
    std::string id;
    std::string title;
    std::string description;
};

struct GoalLink {
    std::string goal_id;
    double relevance = 0;  // 0..1: how strongly the moment serves the goal
};

// A captured screen moment.
struct Snapshot {
    std::string id;
    std::string memory_id;
    std::string episode_id;
    Millis captured_at = 0;
    std::string app;
    std::string window_title;
    std::string url;  // empty for native applications
    std::string title;
    std::string summary;  // may hold several lines
    std::vector<std::string> bullets;
    std::vector<std::string> tags;
    std::vector<std::string> entities;
    std::string image_path;  // the stored path; its last segment names the file under /images/
    std::vector<GoalLink> goals;
    std::string text;  // every word read on the screen: searched, never shown
};

// A run of moments that belong together, in capture order.
struct Episode {
    std::string id;
    std::string title;
    std::string summary;
    std::string app;
};

struct Image {
    std::string name;
    std::string media_type;
    std::string data;
};

struct Dataset {
    std::vector<Goal> goals;
    std::vector<Episode> episodes;
    std::vector<Snapshot> snapshots;
    std::vector<Image> images;
};

// Inclusive bounds; either may be open.
struct TimeWindow {
    Millis start = std::numeric_limits<Millis>::min();
    Millis end = std::numeric_limits<Millis>::max();

    bool contains(Millis at) const { return at >= start && at <= end; }
    bool bounded() const {
        return start != std::numeric_limits<Millis>::min() ||
               end != std::numeric_limits<Millis>::max();
    }
};

}  // namespace memoryd
