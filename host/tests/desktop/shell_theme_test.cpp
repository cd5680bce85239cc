// The main window of the real binary draws its shell in the colour scheme the desktop asks for:
// GTK's dark theme makes WebKit report a preference for dark, which the pages follow.
#include <gtest/gtest.h>

#include <string>

#include "desktop_session.hpp"

namespace tavren::desktop {
namespace {

namespace fs = std::filesystem;

struct ThemeCase {
    const char* name;
    const char* gtk_theme;
    const char* background;  // the page's `background` token, as ImageMagick prints it
};

class ShellTheme : public testing::TestWithParam<ThemeCase> {};

TEST_P(ShellTheme, MainWindowFollowsTheSystemScheme) {
    const auto& theme = GetParam();
    IsolatedHome home;
    XSession x;
    auto env = home.env();
    env.push_back(std::string("GTK_THEME=") + theme.gtk_theme);
    Child tavren({tavren_binary().string()}, env, home.root(), "tavren");

    ::Window window = 0;
    ASSERT_TRUE(wait_until([&] {
                    const auto windows = x.find("com.tavren.app", "Tavren");
                    window = windows.empty() ? 0 : windows.front();
                    return window != 0 || !tavren.running();
                }) &&
                window != 0)
        << tavren.err();

    // Below the header, inside the page region, nothing but the background is drawn; the header
    // row holds the logo and the navigation, so it has many colours.
    const auto shot = home.root() / (std::string(theme.name) + ".png");
    std::string background, header_colours;
    const bool painted = wait_until([&] {
        screenshot(window, shot);
        background = image_info(shot, "%[pixel:p{20,780}]");
        header_colours = image_info(shot, "%k", "600x60+0+20");
        return background == theme.background && !header_colours.empty() &&
               std::stoi(header_colours) > 8;
    });
    EXPECT_TRUE(painted) << "background " << background << ", header colours " << header_colours
                         << "; see " << shot;
}

INSTANTIATE_TEST_SUITE_P(Schemes, ShellTheme,
                         testing::Values(ThemeCase{"light", "Adwaita", "srgb(255,255,255)"},
                                         ThemeCase{"dark", "Adwaita:dark", "srgb(18,17,19)"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavren::desktop
