// The timeline page in the real main window: a priority's "View Memories" fills the axis, and
// the keyboard walks to a dot whose hover card shows, in the desktop's light or dark scheme.
// Both screenshots are kept beside the test's build, for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop_session.hpp"
#include "memory_service.hpp"

namespace tavren::desktop {
namespace {

namespace fs = std::filesystem;

// Places in the 1200 x 800 window (the page's column starts 32 px in).
constexpr int kTimelineLink[] = {207, 44};
constexpr int kLearningChip[] = {768, 99};
constexpr int kAwayFromEverything[] = {8, 700};
// The dot of the first priority chip, in its own green: the timeline page is drawn.
constexpr const char* kFirstChipDot = "%[pixel:p{53,99}]";
constexpr const char* kFirstChipGreen = "srgb(16,185,129)";
// The bar of the axis, and the band above it where the hover card opens.
constexpr const char* kBar = "1040x12+80+379";
constexpr Geometry kAboveTheBar{80, 200, 1040, 170};
constexpr Geometry kBarArea{80, 379, 1040, 12};
constexpr int kMiddleOfTheBar[] = {600, 385};
// Where a priority's panel opens, below the chips; the left edge of the axis's focus ring (an
// accent line), left of the earliest dot; the page below the header.
constexpr Geometry kPanel{640, 120, 560, 220};
constexpr Geometry kAxisRingLeft{72, 395, 8, 40};
constexpr Geometry kPage{0, 80, 1160, 620};
constexpr int kTrailHome[] = {48, 160};

bool move_to(::Window window, const int (&at)[2], bool press = false) {
    std::vector<std::string> args{"mousemove", "--window", std::to_string(window),
                                  std::to_string(at[0]), std::to_string(at[1])};
    if (press)
        args.insert(args.end(), {"click", "1"});
    return xdotool(args);
}

void click(::Window window, const int (&at)[2]) {
    ASSERT_TRUE(move_to(window, at, true));
}

void keep(const fs::path& shot, const std::string& name) {
    std::error_code ignored;
    fs::copy_file(shot, fs::current_path() / name, fs::copy_options::overwrite_existing, ignored);
}

class TimelinePage : public testing::TestWithParam<Scheme> {};

TEST_P(TimelinePage, APriorityFillsTheAxisAndADotShowsItsCard) {
    const auto& theme = GetParam();
    IsolatedHome home;
    PagesMemoryService service(home.root());
    XSession x;
    Child tavren = start_tavren(home, theme);
    const ::Window window = wait_for_window(x, tavren, "com.tavren.app", "Tavren");
    ASSERT_NE(window, 0u) << tavren.err();
    const auto shot = home.root() / "timeline.png";
    const std::string name = "timeline-" + std::string(theme.name);

    // The home page is drawn; then the header's Timeline entry, a priority and its button.
    ASSERT_TRUE(wait_until([&] {
        screenshot(window, shot);
        return image_info(shot, "%[pixel:p{20,600}]") == theme.background;
    })) << tavren.err();
    // A click while the page is still settling may go nowhere, so it is tried again.
    const bool timeline =
        repeat_until([&] { click(window, kTimelineLink); },
                     [&] {
                         screenshot(window, shot);
                         return image_info(shot, kFirstChipDot) == kFirstChipGreen;
                     });
    keep(shot, name + "-empty.png");
    ASSERT_TRUE(timeline) << "no priorities drawn; see " << name << "-empty.png\n" << tavren.err();
    const auto bar_colours = [&] {
        screenshot(window, shot);
        const auto colours = image_info(shot, "%k", kBar);
        return colours.empty() ? 0 : std::stoi(colours);
    };
    const int empty_bar = bar_colours();
    // The panel opens below the chip with the focus on its button, set as it is drawn.
    const auto no_panel = x.still_pixels(window, kPanel);
    click(window, kLearningChip);
    ASSERT_TRUE(wait_until([&] { return x.pixels(window, kPanel) != no_panel; }))
        << "no panel below the chip";
    ASSERT_TRUE(xdotool({"key", "Return"}));

    // Filled: the dots in many shades of the accent where the bar was one colour.
    const bool filled = wait_until([&] { return bar_colours() > empty_bar + 8; });
    keep(shot, name + "-filled.png");
    ASSERT_TRUE(filled) << bar_colours() << " colours on the bar; see " << name << "-filled.png";

    // Escape shuts the panel and gives the focus back to the chip, in one step of the page:
    // the panel gone means the chip has the focus. Tab goes on to the axis (its focus ring
    // drawn), and Right focuses its earliest dot, which shows its card above the bar. Each key
    // is sent once the page shows what the one before did.
    ASSERT_TRUE(move_to(window, kAwayFromEverything));
    const auto open_panel = x.still_pixels(window, kPanel);
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_TRUE(wait_until([&] { return x.pixels(window, kPanel) != open_panel; }))
        << "Escape did not shut the panel";
    ASSERT_TRUE(xdotool({"key", "Tab"}));
    ASSERT_TRUE(wait_until([&] { return x.warmest(window, kAxisRingLeft).value_or(0) > 110; }))
        << "Tab did not focus the axis";
    const auto before = x.still_pixels(window, kAboveTheBar);
    ASSERT_TRUE(xdotool({"key", "Right", "Right"}));
    const bool card = wait_until([&] { return x.pixels(window, kAboveTheBar) != before; });
    x.still_pixels(window, kAboveTheBar);
    screenshot(window, shot);
    keep(shot, name + "-hover-card.png");
    ASSERT_TRUE(card) << "no card above the bar; see " << name << "-hover-card.png\n"
                      << tavren.err();

    // Enter opens that dot's detail in place of the axis; the trail's home button brings the
    // axis back.
    const auto focused_axis = x.pixels(window, kBarArea);
    ASSERT_TRUE(xdotool({"key", "Return"}));
    const bool detail = wait_until([&] { return x.pixels(window, kBarArea) != focused_axis; });
    x.still_pixels(window, kPage);
    screenshot(window, shot);
    keep(shot, name + "-detail.png");
    ASSERT_TRUE(detail) << "no detail; see " << name << "-detail.png";
    click(window, kTrailHome);
    EXPECT_TRUE(wait_until([&] { return bar_colours() > empty_bar + 8; }))
        << "the axis did not come back";

    // The wheel over the track zooms, and a drag pans: the dots move on the bar each time.
    ASSERT_TRUE(move_to(window, kMiddleOfTheBar));
    const auto pointed = x.still_pixels(window, kBarArea);
    ASSERT_TRUE(xdotool({"click", "--repeat", "3", "--delay", "50", "4"}));
    EXPECT_TRUE(wait_until([&] { return x.pixels(window, kBarArea) != pointed; }))
        << "the wheel did not zoom";
    const auto zoomed = x.still_pixels(window, kBarArea);
    ASSERT_TRUE(xdotool({"mousedown", "1"}));
    ASSERT_TRUE(move_to(window, {450, 385}));
    ASSERT_TRUE(move_to(window, {300, 385}));
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    EXPECT_TRUE(wait_until([&] { return x.pixels(window, kBarArea) != zoomed; }))
        << "the drag did not pan";
    x.still_pixels(window, kPage);
    screenshot(window, shot);
    keep(shot, name + "-zoomed-panned.png");
}

INSTANTIATE_TEST_SUITE_P(Schemes, TimelinePage, testing::ValuesIn(kSchemes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavren::desktop
