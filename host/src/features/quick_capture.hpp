// The floating quick-capture window: shown at the cursor by the global shortcut, sized and
// closed by its page, handing the focus back to the application that was in front.
#pragma once

#include "shell/app.hpp"
#include "shell/result.hpp"

namespace tavren {

inline constexpr std::string_view quick_capture_label = "quick-capture";
// The document that fetches what the window's page loads, and runs none of it: loaded ahead in
// the web process the window joins, so the first press finds the page's code, styles and font
// there, as every later one does.
inline constexpr std::string_view quick_capture_preload = "/quick-capture.preload.html";

// Remembers the frontmost application (unless it is this program), then opens the window
// centred on the cursor, or brings an existing one (shown or hidden) back to 420 x 66 at the
// cursor and shows it. Never fails: a window that cannot be created is reported on standard
// error.
void show_quick_capture_window(App& app);
// Makes the window ahead of the first press, hidden (its page loaded and laid out at 420 x 66,
// nothing shown or focused), so that press only shows it, as every later one does. Does nothing
// when the window exists already (a press came first). A window that cannot be created is
// reported on standard error, and the press tries again.
void prepare_quick_capture_window(App& app);
// Sets the window's inner size exactly as given, and moves the window back inside the work
// area of its screen if it now sticks out. Refuses a size that is not finite and positive or
// larger than that work area; without a window it does nothing.
Result<> resize_quick_capture(App& app, double width, double height);
// Hides the window (if shown), which starts its page afresh, then activates the remembered
// application if it still runs.
void close_quick_capture(App& app);

}  // namespace tavren
