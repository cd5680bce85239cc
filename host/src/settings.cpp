#include "settings.hpp"

#include <stdexcept>

namespace tavren {

std::optional<Settings> settings_from_json(const nlohmann::json& value) {
    if (!value.is_object())
        return std::nullopt;
    auto shortcut = value.find("shortcut");
    if (shortcut == value.end() || !shortcut->is_string())
        return std::nullopt;
    return Settings{shortcut->get<std::string>()};
}

nlohmann::json settings_to_json(const Settings& settings) {
    return {{"shortcut", settings.shortcut}};
}

// The settings store and the shortcut registration are not built yet: say so rather than
// answer with made-up values.
Settings get_settings(App&) {
    throw std::runtime_error("get_settings is not available yet");
}

platform::Result save_settings(App&, const Settings&) {
    return std::unexpected("save_settings is not available yet");
}

platform::Result register_shortcut(App&, std::string_view) {
    return std::unexpected("global shortcuts are not available yet");
}

platform::Result register_stored_shortcut(App&) {
    return {};
}

}  // namespace tavren
