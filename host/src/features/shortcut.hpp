// The global shortcut: its text form ("Command+Option+N") and its registration.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "shell/app.hpp"
#include "shell/result.hpp"

namespace tavren {

// Reads modifier and key names joined by "+". Each piece is trimmed of Unicode white space and
// lower-cased; modifiers may repeat, the last key named wins, and the first piece that names
// neither fails with "Unknown key: " plus that piece.
Result<platform::Shortcut> parse_shortcut(std::string_view text);

// Replaces the program's global shortcut with the one the text names. Whatever was registered
// before is gone even when the text does not parse, so a failure leaves no shortcut active.
Result<> register_shortcut(App& app, std::string_view text);

// How the shortcut of the last registration stands, for the settings page: bound, refused
// (and why), or, where the desktop decides, still awaiting its answer or bound as it chose.
struct ShortcutStatus {
    enum class State { active, pending, failed };
    State state = State::active;
    bool decided_by_desktop = false;
    std::string trigger;  // the desktop's description of what it bound
    std::string failure;  // why it is not bound
};
ShortcutStatus shortcut_status(App& app);
// {"state": "active"|"pending"|"failed", "desktop_decides": bool, "trigger"?, "error"?}
nlohmann::json shortcut_status_to_json(const ShortcutStatus& status);

// What a registered shortcut does: a press opens the quick-capture window, a release nothing.
void on_shortcut_event(App& app, const platform::Shortcut& shortcut,
                       const platform::ShortcutEvent& event);

}  // namespace tavren
