#include "features/appearance.hpp"

#include <string>

#include "features/app_state.hpp"
#include "features/quick_capture.hpp"
#include "shell/manifest.hpp"

namespace tavren {
namespace {

// The quick-capture card's face, opaque: white, and the `capture-card-dark` token. Without a
// compositing manager the card's window shows it inside the card's outline wherever the page
// has not drawn yet (a strip it has just grown by), instead of black.
platform::Colour card_face(std::string_view theme) {
    return theme == "dark" ? platform::Colour{28, 28, 32} : platform::Colour{255, 255, 255};
}

void paint_windows(App& app, std::string_view theme, platform::Colour background) {
    if (auto* window = app.shell().window(manifest().main_window.label))
        (void)window->set_background(background);
    if (auto* card = app.shell().window(quick_capture_label))
        (void)card->set_background(card_face(theme));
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
    paint_windows(app, theme, *colour);
    auto store = app.state().stores.open(appearance_store);
    if (!store)
        return std::unexpected(store.error());
    if ((*store)->get(theme_key) == nlohmann::json(theme))
        return {};
    (*store)->set(std::string(theme_key), std::string(theme));
    return (*store)->save();
}

void paint_kept_theme(App& app) {
    std::string theme;
    if (auto store = app.state().stores.open(appearance_store)) {
        if (const auto kept = (*store)->get(theme_key); kept && kept->is_string())
            theme = kept->get<std::string>();
    }
    // Nothing usable kept (a first start): the page will follow the desktop, so does its frame.
    if (!theme_background(theme) && app.shell().prefers_dark())
        theme = "dark";
    if (const auto colour = theme_background(theme))
        paint_windows(app, theme, *colour);
}

}  // namespace tavren
