// The parts of the Linux backend for sessions other than X11: Wayland, where the desktop portal
// binds the shortcut and a client sees nothing of other applications or of the pointer, and
// sessions where no global shortcut can work at all.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.hpp"

namespace tavren::platform::gtk {

// The shortcut through org.freedesktop.portal.GlobalShortcuts on the session bus.
std::unique_ptr<GlobalShortcuts> create_portal_global_shortcuts();
// Refuses every registration with `reason`, for a session where no shortcut can be had.
std::unique_ptr<GlobalShortcuts> create_unavailable_global_shortcuts(std::string reason);
// A workspace that sees no other application and no pointer: nothing is remembered as the
// front application (closing the card activates nothing; the compositor's own focus order
// applies) and the card cannot be placed at the cursor.
std::unique_ptr<Workspace> create_blind_workspace();

}  // namespace tavren::platform::gtk
