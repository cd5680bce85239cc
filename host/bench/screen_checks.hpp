// What the window benchmarks look for in a window's pixels, read from the X server.
#pragma once

#include <X11/Xlib.h>

#include "desktop_session.hpp"

namespace tavren::bench {

// True once the window shows more than one colour (sampled every 4 pixels both ways).
bool painted(desktop::XSession& x, ::Window window);

// The pages' `foreground` colour in the light and the dark theme, 0xRRGGBB: the colour of their
// text, which the frames GTK and WebKit draw of their own while a window maps (black, the
// theme's window background, the empty view's white) never hold. The floor's page draws its
// line in the same colour.
inline constexpr unsigned long kPageTextColours[] = {0x111827, 0xc1c1c1};

// True once the window shows its page's own drawing: at least 16 pixels of a colour of
// `kPageTextColours` (each channel within 2), the full-coverage pixels of a line of text. Every
// pixel is looked at: a line of text has few of them.
bool page_text_shown(desktop::XSession& x, ::Window window);

// True once the window shows a list of moments: at least 60 colourful pixels (sampled every
// 4 pixels), which the thumbnails bring and an empty state or a skeleton has none of.
bool list_shown(desktop::XSession& x, ::Window window);

// How many different colours the rectangle (window coordinates) holds; 0 when it cannot be read.
int colours_in(desktop::XSession& x, ::Window window, desktop::Geometry area);

}  // namespace tavren::bench
