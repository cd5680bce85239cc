// One Tavren per session: the first start owns the application identifier on the session bus,
// and a later start asks it to come to the front instead of stacking a second window (whose
// shortcut could never be registered, as the first holds it).
#pragma once

#include <gio/gio.h>

#include <functional>
#include <string>

#include "platform/gtk/glib_ptr.hpp"

namespace tavren::platform::gtk {

class SingleInstance {
  public:
    enum class Claim {
        first,        // this start is the program: go on, `reopened` tells of later starts
        handed_over,  // another start runs already and was asked to come to the front
        alone,        // no session bus: every start stands alone, as before
    };

    // Registers under `identifier`; `reopened` runs on the main thread whenever a later start
    // hands over to this one.
    Claim claim(const std::string& identifier, std::function<void()> reopened);

  private:
    GObjectPtr<GApplication> application_;
    std::function<void()> reopened_;
};

}  // namespace tavren::platform::gtk
