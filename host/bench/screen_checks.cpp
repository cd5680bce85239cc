/*
 * Answers questions about what a window shows by grabbing its pixels into an image once and
 * scanning that copy. The yes/no checks grab the full window through one helper, while the colour
 * count takes the caller's rectangle. A window that cannot be read counts as showing nothing, so a
 * caller can simply ask again later.
 */
#include "screen_checks.hpp"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace tavren::bench {
namespace {

// `area` is written only once the size is known to be positive, so callers test the image before
// using it.
desktop::WindowImage whole(desktop::XSession& x, ::Window window, desktop::Geometry& area) {
    const auto size = x.geometry(window);
    if (!size || size->width <= 0 || size->height <= 0)
        return nullptr;
    area = {0, 0, size->width, size->height};
    return desktop::grab(x.display(), window, area);
}

}  // namespace

bool painted(desktop::XSession& x, ::Window window) {
    desktop::Geometry area;
    const auto image = whole(x, window, area);
    if (!image)
        return false;
    // Masked to the 24 colour bits, so a difference in the bits above them is not taken for a
    // second colour.
    const unsigned long first = XGetPixel(image.get(), 0, 0) & 0xffffff;
    for (int y = 0; y < area.height; y += 4) {
        for (int x0 = 0; x0 < area.width; x0 += 4) {
            if ((XGetPixel(image.get(), x0, y) & 0xffffff) != first)
                return true;
        }
    }
    return false;
}

bool page_text_shown(desktop::XSession& x, ::Window window) {
    desktop::Geometry area;
    const auto image = whole(x, window, area);
    if (!image)
        return false;
    const auto near = [](unsigned long p, unsigned long q) {
        for (int shift : {16, 8, 0}) {
            // Converted to int first, as an unsigned subtraction would wrap. 0x131a29 matches
            // 0x111827 (2 apart in each channel); 0x141827 fails on red, 3 apart.
            if (std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)) > 2)
                return false;
        }
        return true;
    };
    int text = 0;
    for (int y = 0; y < area.height; ++y) {
        for (int x0 = 0; x0 < area.width; ++x0) {
            const unsigned long p = XGetPixel(image.get(), x0, y);
            for (unsigned long colour : kPageTextColours)
                text += near(p, colour);
            if (text >= 16)
                return true;
        }
    }
    return false;
}

bool list_shown(desktop::XSession& x, ::Window window) {
    desktop::Geometry area;
    const auto image = whole(x, window, area);
    if (!image)
        return false;
    int colourful = 0;
    for (int y = 0; y < area.height; y += 4) {
        for (int x0 = 0; x0 < area.width; x0 += 4) {
            const unsigned long p = XGetPixel(image.get(), x0, y);
            const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Adds 1 when the strongest and weakest channels are more than 40 apart: (200, 150,
            // 170) spreads 50 and counts, a grey spreads 0.
            colourful += std::max({r, g, b}) - std::min({r, g, b}) > 40;
        }
    }
    return colourful >= 60;
}

int colours_in(desktop::XSession& x, ::Window window, desktop::Geometry area) {
    const auto image = desktop::grab(x.display(), window, area);
    if (!image)
        return 0;
    std::set<unsigned long> seen;
    for (int y = 0; y < area.height; ++y) {
        for (int x0 = 0; x0 < area.width; ++x0)
            seen.insert(XGetPixel(image.get(), x0, y) & 0xffffff);
    }
    return static_cast<int>(seen.size());
}

}  // namespace tavren::bench
