#include "features/settings.hpp"

#include <iostream>

#include "features/app_state.hpp"

namespace tavren {
namespace {

Result<std::shared_ptr<KvStore>> open_settings_store(App& app) {
    return app.state().stores.open(settings_store);
}

// The stored shortcut, or the default when nothing decodable is stored. The stored value is
// left alone either way: only a save replaces it.
Settings read_settings(const KvStore& store) {
    if (auto value = store.get(settings_key)) {
        if (auto settings = settings_from_json(*value))
            return *settings;
    }
    return Settings{std::string(default_shortcut)};
}

}  // namespace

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

Settings get_settings(App& app) {
    auto store = open_settings_store(app);
    if (!store)
        return Settings{std::string(default_shortcut)};
    return read_settings(**store);
}

Result<> save_settings(App& app, const Settings& settings) {
    // A text the shortcut grammar refuses is refused before anything changes, in the grammar's
    // words, so the page can show why and the shortcut before it stays bound.
    if (auto parsed = parse_shortcut(settings.shortcut); !parsed)
        return std::unexpected(parsed.error());
    auto store = open_settings_store(app);
    if (!store)
        return std::unexpected(store.error());
    const auto previous_value = (*store)->get(settings_key);
    const Settings previous = read_settings(**store);
    (*store)->set(std::string(settings_key), settings_to_json(settings));
    const bool keeps_unreadable = (*store)->unreadable().has_value();
    if (auto saved = (*store)->save(); !saved)
        return saved;
    if (keeps_unreadable) {
        std::cerr << "Kept the unreadable settings file as " << (*store)->unreadable_copy().string()
                  << std::endl;
    }
    if (auto registered = register_shortcut(app, settings.shortcut); !registered) {
        // The desktop refused it: the shortcut before comes back, in the file as on the desktop.
        if (previous_value)
            (*store)->set(std::string(settings_key), *previous_value);
        else
            (*store)->erase(settings_key);
        (void)(*store)->save();
        (void)register_shortcut(app, previous.shortcut);
        return registered;
    }
    return {};
}

Result<> register_stored_shortcut(App& app) {
    std::string shortcut;
    {
        auto store = open_settings_store(app);
        if (!store)
            return std::unexpected(store.error());
        shortcut = read_settings(**store).shortcut;
        if (const auto& why = (*store)->unreadable()) {
            std::cerr << "Unreadable settings file: " << (*store)->file().string() << ": " << *why
                      << "; the default shortcut " << default_shortcut
                      << " is in use, and the next save keeps the file as "
                      << (*store)->unreadable_copy().string() << std::endl;
        }
    }
    if (auto registered = register_shortcut(app, shortcut); !registered) {
        std::cerr << "Failed to register shortcut: " << registered.error().message << std::endl;
    }
    return {};
}

}  // namespace tavren
