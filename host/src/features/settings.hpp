// The one user setting (the global shortcut text), its store and its registration.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "features/shortcut.hpp"
#include "shell/app.hpp"
#include "shell/result.hpp"

namespace tavren {

struct Settings {
    std::string shortcut;
    bool operator==(const Settings&) const = default;
};

inline constexpr std::string_view default_shortcut = "Command+Option+N";
// The store file, resolved against the application data directory, and its one key.
inline constexpr std::string_view settings_store = "settings.json";
inline constexpr std::string_view settings_key = "settings";

// {"shortcut": "..."}; other members are ignored. nullopt when the value is not an object or
// "shortcut" is missing or not a string.
std::optional<Settings> settings_from_json(const nlohmann::json& value);
nlohmann::json settings_to_json(const Settings& settings);

// The stored settings, or the default when none (or none decodable) are stored. Never fails:
// without a usable store the default is the honest answer.
Settings get_settings(App& app);
// Stores the settings, then re-registers the shortcut. Fails, changing nothing, when the text
// does not parse; fails when the store cannot be opened or written (the value stays in memory,
// the shortcut before stays bound); and fails when the desktop refuses the new shortcut, which
// puts the one before back in the file and on the desktop. Each failure in words a page can show.
Result<> save_settings(App& app, const Settings& settings);
// The setup step's work: registers the stored (or default) shortcut. Fails only when the
// settings store cannot be opened; a settings file that cannot be read or parsed, and a
// shortcut that cannot be registered, are reported on standard error and start-up goes on.
Result<> register_stored_shortcut(App& app);

}  // namespace tavren
