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

}  // namespace tavren::platform::gtk
