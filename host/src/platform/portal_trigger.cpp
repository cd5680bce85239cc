#include "platform/portal_trigger.hpp"

#include <cctype>
#include <string_view>

namespace tavren::platform {
namespace {

// The keysym of a key named by its UI Events code ("KeyN", "Digit5", "Space", ...).
std::string keysym_name(std::string_view code) {
    if (code.size() == 4 && code.starts_with("Key"))
        return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(code[3]))));
    if (code.size() == 6 && code.starts_with("Digit"))
        return std::string(1, code[5]);
    if (code == "Space")
        return "space";
    if (code == "Enter")
        return "Return";
    return std::string(code);  // "Escape" is its own keysym name
}

}  // namespace

std::string portal_trigger(const Shortcut& shortcut) {
    std::string trigger;
    const auto add = [&](bool held, std::string_view name) {
        if (held)
            trigger.append(name).push_back('+');
    };
    add(shortcut.modifiers.command, "LOGO");
    add(shortcut.modifiers.control, "CTRL");
    add(shortcut.modifiers.option, "ALT");
    add(shortcut.modifiers.shift, "SHIFT");
    return trigger + keysym_name(shortcut.key);
}

}  // namespace tavren::platform
