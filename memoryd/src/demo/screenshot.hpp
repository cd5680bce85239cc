#pragma once

#include <string>

#include "engine/model.hpp"

namespace memoryd {

// A stand-in screenshot for a snapshot: an SVG window of its application with the title bar,
// the address when there is one, and the moment's title, summary, key points and labels.
// Deterministic: the same snapshot always draws the same bytes.
std::string draw_screenshot_svg(const Snapshot& snapshot);

}  // namespace memoryd
