// What the window benchmarks look for in a window's pixels, read from the X server.
#pragma once

#include <X11/Xlib.h>

#include "desktop_session.hpp"

namespace tavren::bench {

// True once the window shows more than one colour (sampled every 4 pixels both ways).
bool painted(desktop::XSession& x, ::Window window);

// True once the window shows a list of moments: at least 60 colourful pixels (sampled every
// 4 pixels), which the thumbnails bring and an empty state or a skeleton has none of.
bool list_shown(desktop::XSession& x, ::Window window);

// How many different colours the rectangle (window coordinates) holds; 0 when it cannot be read.
int colours_in(desktop::XSession& x, ::Window window, desktop::Geometry area);

}  // namespace tavren::bench
