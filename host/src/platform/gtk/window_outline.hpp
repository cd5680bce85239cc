// Transparent windows on a screen without a compositing manager: their clear parts would show
// as black (or as stale strips after a resize), so the window is cut to its outline instead.
#pragma once

#include <gtk/gtk.h>

#include "platform/platform.hpp"

namespace tavren::platform::gtk {

// From now on, whenever the window's size or the screen's compositing changes, the window's
// X shape (what shows and what takes presses) is the outline while no compositor runs, and the
// whole window while one does.
void keep_outline_without_compositor(GtkWidget* window, RoundedInset outline);
// Before the window is resized to width x height: a shrinking window's shape shrinks first, so
// the strip it gives up never shows the window's own unpainted pixels. (Growing, the shape
// follows the new size as it comes, with the face below filling what the page has not drawn.)
void outline_before_resize(GtkWidget* window, int width, int height);
// The colour the window shows inside its outline, under its page, while no compositor runs: the
// face of what the page draws there, for the moments the page has not drawn yet.
void paint_outline_face(GtkWidget* window, Colour face);

}  // namespace tavren::platform::gtk
