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

// In the 1200 x 800 window the 896-px column starts at x 152; the first Jump Back In entry's
// 128 x 96 thumbnail sits there, below the section heading.
constexpr const char* kFirstThumbnail = "128x96+152+184";

class HomePage : public testing::TestWithParam<Scheme> {};

TEST_P(HomePage, MainWindowOpensOnTheRecentMomentsOfTheService) {
    const auto& theme = GetParam();
    IsolatedHome home;
    PagesMemoryService service(home.root());
    XSession x;
    Child tavren = start_tavren(home, theme);

    const ::Window window = wait_for_window(x, tavren, "com.tavren.app", "Tavren");
    ASSERT_NE(window, 0u) << tavren.err();

    // Filled: a screenshot where the thumbnail goes, with many colours (a spinner or the empty
    // line has a few), on the theme's background.
    const auto shot = home.root() / "home.png";
    std::string background, thumbnail_colours;
    const bool filled = wait_until([&] {
        screenshot(window, shot);
        background = image_info(shot, "%[pixel:p{20,600}]");
        thumbnail_colours = image_info(shot, "%k", kFirstThumbnail);
        return background == theme.background && !thumbnail_colours.empty() &&
               std::stoi(thumbnail_colours) > 32;
    });
    const auto kept = fs::current_path() / ("home-" + std::string(theme.name) + ".png");
    std::error_code ignored;
    fs::copy_file(shot, kept, fs::copy_options::overwrite_existing, ignored);
    EXPECT_TRUE(filled) << "background " << background << ", " << thumbnail_colours
                        << " colours where the first thumbnail goes; see " << kept << "\n"
                        << tavren.err();
}

INSTANTIATE_TEST_SUITE_P(Schemes, HomePage, testing::ValuesIn(kSchemes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavren::desktop
