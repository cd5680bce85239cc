// The main window opens on the home page filled from the memory service, in the desktop's light
// or dark scheme. Each screenshot is kept beside the test's build, for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desktop_session.hpp"
#include "memory_service.hpp"

namespace tavren::desktop {
namespace {

namespace fs = std::filesystem;

struct HomeCase {
    const char* name;
    const char* gtk_theme;
    const char* background;  // the `background` token, as ImageMagick prints it
};

// In the 1200 x 800 window the 896-px column starts at x 152; the first Jump Back In entry's
// 128 x 96 thumbnail sits there, below the section heading.
constexpr const char* kFirstThumbnail = "128x96+152+184";

class HomePage : public testing::TestWithParam<HomeCase> {};

TEST_P(HomePage, MainWindowOpensOnTheRecentMomentsOfTheService) {
    const auto& theme = GetParam();
    IsolatedHome home;
    PagesMemoryService service(home.root());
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

    // Filled: a screenshot where the thumbnail goes, with many colours (a spinner or the empty
    // line has a few), on the theme's background.
    const auto shot = home.root() / "home.png";
    std::string background, thumbnail_colours;
    const bool filled = wait_until(
        [&] {
            screenshot(window, shot);
            background = image_info(shot, "%[pixel:p{20,600}]");
            thumbnail_colours = image_info(shot, "%k", kFirstThumbnail);
            return background == theme.background && !thumbnail_colours.empty() &&
                   std::stoi(thumbnail_colours) > 32;
        },
        30s);
    const auto kept = fs::current_path() / ("home-" + std::string(theme.name) + ".png");
    std::error_code ignored;
    fs::copy_file(shot, kept, fs::copy_options::overwrite_existing, ignored);
    EXPECT_TRUE(filled) << "background " << background << ", " << thumbnail_colours
                        << " colours where the first thumbnail goes; see " << kept << "\n"
                        << tavren.err();
}

INSTANTIATE_TEST_SUITE_P(Schemes, HomePage,
                         testing::Values(HomeCase{"light", "Adwaita", "srgb(255,255,255)"},
                                         HomeCase{"dark", "Adwaita:dark", "srgb(18,17,19)"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavren::desktop
