// Desktop portals name a shortcut in the XDG shortcuts form: xkbcommon modifier names and a
// keysym name joined by "+", so Command+Option+N (Super+Alt+N) is "LOGO+ALT+n".
#pragma once

#include <string>

#include "platform/platform.hpp"

namespace tavren::platform {

std::string portal_trigger(const Shortcut& shortcut);

}  // namespace tavren::platform
