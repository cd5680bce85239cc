// The X11 parts of the Linux backend, created by the GTK backend once GDK has opened its
// display (they use GDK's X connection and its event loop).
#pragma once

#include <memory>

#include "platform/platform.hpp"

namespace tavren::platform::gtk {

// Key grabs on the root window; Command is Super and Option is Alt.
std::unique_ptr<GlobalShortcuts> create_x11_global_shortcuts();
// EWMH: the active window's owner, activation by process id, the pointer.
std::unique_ptr<Workspace> create_x11_workspace();

}  // namespace tavren::platform::gtk
