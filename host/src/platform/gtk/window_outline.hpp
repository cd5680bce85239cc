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
// What resizes the window once its outline is ready for the new size.
using ResizeNow = void (*)(GtkWidget* window, int width, int height);
// Resizes the window to width x height through `resize`. While no compositor runs, a shrinking
// window keeps its size until its page has drawn for the new one; its shape shrinks with that
// drawing and the resize follows, so the strip it gives up never shows the window's own
// unpainted pixels, nor the page drawn for the old size cut to the new one.
// (Growing, the shape follows the new size as it comes, with the face below filling what the
// page has not drawn.)
void resize_within_outline(GtkWidget* window, int width, int height, ResizeNow resize);
// The colour the window shows inside its outline, under its page, while no compositor runs: the
// face of what the page draws there, for the moments the page has not drawn yet.
void paint_outline_face(GtkWidget* window, Colour face);

}  // namespace tavren::platform::gtk
