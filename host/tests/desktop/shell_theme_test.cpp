// The main window of the real binary draws its shell in the colour scheme the desktop asks for:
// GTK's dark theme makes WebKit report a preference for dark, which the pages follow.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "desktop_session.hpp"

namespace tavren::desktop {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every frame from the window's first until the page has drawn: the background point reads
// dark throughout (the page's dark background is rgb(18, 17, 19)).
void expect_dark_from_the_first_frame(XSession& x, Child& tavren) {
    ::Window window = 0;
    ASSERT_TRUE(wait_until(
        [&] {
            const auto found = x.find("com.tavren.app", "Tavren");
            if (!found.empty())
                window = found.front();
            return window != 0;
        },
        30s))
        << tavren.err();
    int frames = 0, light = 0;
    unsigned long seen = 0;
    const auto started = Clock::now();
    while (Clock::now() - started < 4s) {
        const auto pixel = x.pixel(window, 20, 780);
        if (!pixel)
            continue;
        ++frames;
        const unsigned long rgb = *pixel & 0xffffff;
        const bool dark =
            ((rgb >> 16) & 0xff) < 64 && ((rgb >> 8) & 0xff) < 64 && (rgb & 0xff) < 64;
        if (!dark) {
            ++light;
            seen = rgb;
        }
    }
    EXPECT_GT(frames, 0);
    EXPECT_EQ(light, 0) << "of " << frames << " frames, " << light << " light, e.g. #" << std::hex
                        << seen;
}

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

// A dark choice kept from the run before shows no light frame at the next start, even on a
// light desktop (where the toolkit and the web view would paint white until the page has).
TEST(ShellThemeStart, AKeptDarkChoiceIsDarkFromTheFirstFrame) {
    IsolatedHome home;
    XSession x;
    {
        Child first = start_tavren(home, kSchemes[1]);  // dark: the page takes and keeps it
        const ::Window window = wait_for_window(x, first, "com.tavren.app", "Tavren");
        ASSERT_NE(window, 0u) << first.err();
        ASSERT_TRUE(wait_until([&] {
            return fs::exists(home.data_dir() / "appearance.json") &&
                   read_file(home.data_dir() / "appearance.json").find("dark") != std::string::npos;
        })) << first.err();
        // The page keeps its own copy of the choice; the next start reads it from the disk.
        ASSERT_TRUE(wait_until([&] {
            return web_storage_holds(home.data_dir() / "webview", "dark");
        })) << "the page's store never held the choice";
        x.close(window);
        ASSERT_TRUE(first.wait_exit()) << first.err();
    }
    ASSERT_TRUE(wait_until([&] { return !webkit_helpers_running(home.root() / "home"); }));

    Child tavren = start_tavren(home, kSchemes[0]);  // a light desktop
    expect_dark_from_the_first_frame(x, tavren);
}

// The first start on a dark desktop, nothing kept yet: the page will follow the desktop, and
// its window is dark before it has drawn.
TEST(ShellThemeStart, ADarkDesktopsFirstStartIsDarkFromTheFirstFrame) {
    IsolatedHome home;
    XSession x;
    Child tavren = start_tavren(home, kSchemes[1]);
    expect_dark_from_the_first_frame(x, tavren);
}

INSTANTIATE_TEST_SUITE_P(Schemes, ShellTheme, testing::ValuesIn(kSchemes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavren::desktop
