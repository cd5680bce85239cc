// The Linux desktop: GTK 3 windows with WebKitGTK web views, X11 for shortcuts and focus, GIO
// for the system opener.
#pragma once

#include <expected>
#include <memory>
#include <string>

#include "platform/platform.hpp"

namespace tavren::platform::gtk {

// Opens the display. The program's windows carry `identifier` as their window class: the window
// manager, and the program itself looking for its own windows among the frontmost, know them
// by it. Fails
// when no display can be opened. Without an opener, the system's (GIO) is used.
std::expected<Backend, std::string> create_backend(const std::string& identifier,
                                                   std::unique_ptr<Opener> opener = nullptr);

// The GIO opener on its own (the desktop tests replace it with a recording one).
std::unique_ptr<Opener> create_gio_opener();

}  // namespace tavren::platform::gtk
