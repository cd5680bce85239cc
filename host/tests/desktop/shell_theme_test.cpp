// The main window of the real binary draws its shell in the colour scheme the desktop asks for:
// GTK's dark theme makes WebKit report a preference for dark, which the pages follow.
#include <gtest/gtest.h>

#include <string>

#include "desktop_session.hpp"

namespace tavren::desktop {
namespace {

namespace fs = std::filesystem;

class ShellTheme : public testing::TestWithParam<Scheme> {};

TEST_P(ShellTheme, MainWindowFollowsTheSystemScheme) {
    const auto& theme = GetParam();
    IsolatedHome home;
    XSession x;
    Child tavren = start_tavren(home, theme);

    const ::Window window = wait_for_window(x, tavren, "com.tavren.app", "Tavren");
    ASSERT_NE(window, 0u) << tavren.err();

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

INSTANTIATE_TEST_SUITE_P(Schemes, ShellTheme, testing::ValuesIn(kSchemes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavren::desktop
