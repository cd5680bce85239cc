// The Linux desktop: GTK 3 windows with WebKitGTK web views, X11 for shortcuts and focus, GIO
// for the system opener.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.hpp"

namespace tavren::platform::gtk {

struct BackendOptions {
    // Where pages' external links go; nullptr: the system's handlers (GIO).
    std::unique_ptr<Opener> opener;
    // Origins, besides the program's own, that pages may navigate to. The program passes none;
    // the desktop tests name one so that a page of another origin runs in a real web view and
    // they can show that the bridge ignores it.
    std::vector<std::string> extra_navigable_origins;
};

// Opens the display; fails when none can be opened. The program's windows carry `identifier`
// as their window class: the window manager, and the program itself looking for its own
// windows among the frontmost, know them by it.
std::expected<Backend, std::string> create_backend(const std::string& identifier,
                                                   BackendOptions options = {});

// The GIO opener on its own (the desktop tests replace it with a recording one).
std::unique_ptr<Opener> create_gio_opener();

}  // namespace tavren::platform::gtk
