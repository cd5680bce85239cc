// The floating quick-capture window: shown at the cursor by the global shortcut, sized and
// closed by its page, handing the focus back to the application that was in front.
#pragma once

#include "app.hpp"

namespace tavren {

void show_quick_capture_window(App& app);
platform::Result resize_quick_capture(App& app, double width, double height);
void close_quick_capture(App& app);

}  // namespace tavren
