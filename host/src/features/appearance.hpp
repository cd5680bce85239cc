// The pages' theme, as far as the host needs it: the colour the main window shows before its
// page has painted, so a dark start never flashes a light frame.
#pragma once

#include <optional>
#include <string_view>

#include "platform/platform.hpp"
#include "shell/app.hpp"
#include "shell/result.hpp"

namespace tavren {

// The store file, in the application data directory, and its one key.
inline constexpr std::string_view appearance_store = "appearance.json";
inline constexpr std::string_view theme_key = "theme";

// The pages' own `background` token of "dark" or "light"; nullopt for any other name.
std::optional<platform::Colour> theme_background(std::string_view theme);

// The page reports its theme ("dark" or "light"): the main window takes its background now
// (and the quick-capture window, when there is one, its card's face),
// and the choice is kept for the next start. Fails for another name or a store that cannot be
// written (the window has taken the colour by then).
Result<> set_theme(App& app, std::string_view theme);

// Gives the main window the kept theme's background before its page paints (the setup step's
// part), and the quick-capture window its card's face (when it is made). Nothing kept, or
// nothing readable: the dark theme's on a desktop that asks for dark (where the page will be
// dark), else the windows keep what they have.
void paint_kept_theme(App& app);

}  // namespace tavren
