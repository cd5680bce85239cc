// The X11 parts of the Linux backend, created by the GTK backend once GDK has opened its
// display (they use GDK's X connection and its event loop).
#pragma once

#include <gdk/gdk.h>

#include <cstdint>
#include <memory>

#include "platform/platform.hpp"

namespace tavren::platform::gtk {

// Key grabs on the root window; Command is Super and Option is Alt.
std::unique_ptr<GlobalShortcuts> create_x11_global_shortcuts();
// EWMH: the active window's owner, activation by process id, the pointer.
std::unique_ptr<Workspace> create_x11_workspace();
// The X server's time now, for a request the user made outside our windows (a second start
// handing over): later than any input, so focus-stealing prevention lets the window through.
// 0 (GDK's "current time") when the window is not an X11 one.
std::uint32_t x11_time_now(GdkWindow* window);

}  // namespace tavren::platform::gtk
