#include "features/appearance.hpp"

#include "features/app_state.hpp"
#include "shell/manifest.hpp"

namespace tavren {
namespace {

void paint_main_window(App& app, platform::Colour colour) {
    if (auto* window = app.shell().window(manifest().main_window.label))
        (void)window->set_background(colour);
}

}  // namespace

std::optional<platform::Colour> theme_background(std::string_view theme) {
    // oklch(17.97% 0.0043 308.193) and white, as the pages' tokens give them.
    if (theme == "dark")
        return platform::Colour{18, 17, 19};
    if (theme == "light")
        return platform::Colour{255, 255, 255};
    return std::nullopt;
}

Result<> set_theme(App& app, std::string_view theme) {
    const auto colour = theme_background(theme);
    if (!colour)
        return fail(ErrorKind::invalid_argument,
                    "unknown theme \"" + std::string(theme) + "\": expected \"dark\" or \"light\"");
    paint_main_window(app, *colour);
    auto store = app.state().stores.open(appearance_store);
    if (!store)
        return std::unexpected(store.error());
    if ((*store)->get(theme_key) == nlohmann::json(theme))
        return {};
    (*store)->set(std::string(theme_key), std::string(theme));
    return (*store)->save();
}

void paint_kept_theme(App& app) {
    auto store = app.state().stores.open(appearance_store);
    if (!store)
        return;
    const auto kept = (*store)->get(theme_key);
    if (!kept || !kept->is_string())
        return;
    if (const auto colour = theme_background(kept->get_ref<const std::string&>()))
        paint_main_window(app, *colour);
}

}  // namespace tavren
