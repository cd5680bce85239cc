// The settings popover in the real main window: a shortcut recorded there replaces the one
// before, and one the host refuses changes nothing. The popover's screenshots are kept beside
// the test's build, for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "desktop_session.hpp"

namespace tavren::desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* own_class = "com.tavren.app";
// Where the 256-px panel hangs in the 1200 x 800 window: right-aligned with the gear at the
// column's right edge (x 1048), below the header and its focus rings.
constexpr Geometry kPanelArea{800, 90, 240, 300};

class SettingsPopover : public testing::Test {
  protected:
    void SetUp() override {
        tavren_.reset(new Child(start_tavren(home_, kSchemes[0])));
        window_ = wait_for_window(x_, *tavren_, own_class, "Tavren");
        ASSERT_NE(window_, 0u) << tavren_->err();
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", std::to_string(window_)}));
        ASSERT_TRUE(wait_until([&] { return x_.active() == window_; }));
        // No memory service runs, so the page settles on saying so; from then on only the
        // panel changes what is drawn there.
        ASSERT_TRUE(wait_until([&] { return settled(); }, 30s)) << tavren_->err();
    }

    // The header drawn (its logo and navigation differ from the bare margin beside the
    // column), and the same drawing twice, a moment apart.
    bool settled() {
        const auto header = x_.pixels(window_, {152, 28, 200, 40});
        if (!header || header == x_.pixels(window_, {0, 300, 200, 40}))
            return false;
        const auto before = panel();
        std::this_thread::sleep_for(500ms);
        return before && before == panel();
    }

    std::optional<std::size_t> panel() { return x_.pixels(window_, kPanelArea); }

    // Waits until the panel's drawing is neither of `seen`; true when it changed so.
    bool panel_changes_from(std::vector<std::optional<std::size_t>> seen) {
        return wait_until([&] {
            const auto now = panel();
            return now && std::ranges::find(seen, now) == seen.end();
        });
    }

    // Tab walks the header (Home, Timeline, Memories, the theme) to the gear; Enter opens the
    // panel on its first control, "Change", and Enter there listens for the new shortcut.
    void start_changing_the_shortcut() {
        const auto closed = panel();
        ASSERT_TRUE(xdotool({"key", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"}));
        ASSERT_TRUE(panel_changes_from({closed}));
        const auto open = panel();
        ASSERT_TRUE(xdotool({"key", "Return"}));
        ASSERT_TRUE(panel_changes_from({closed, open}));
        listening_ = {closed, open, panel()};
    }

    std::string stored_settings() const {
        std::ifstream file(home_.data_dir() / "settings.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    bool card_opens(Clock::duration within) {
        return wait_until([&] { return !x_.find(own_class, "").empty(); }, within);
    }

    void keep_screenshot(const std::string& name) {
        const auto shot = fs::current_path() / ("settings-" + name + ".png");
        screenshot(window_, shot);
    }

    IsolatedHome home_;
    XSession x_;
    std::unique_ptr<Child> tavren_;
    ::Window window_ = 0;
    std::vector<std::optional<std::size_t>> listening_;
};

TEST_F(SettingsPopover, ARecordedShortcutOpensTheCardAndTheOldOneNoLonger) {
    start_changing_the_shortcut();
    ASSERT_TRUE(xdotool({"key", "ctrl+shift+k"}));
    ASSERT_TRUE(wait_until([&] {
        return stored_settings().find("\"Ctrl+Shift+K\"") != std::string::npos;
    })) << stored_settings()
        << tavren_->err();
    ASSERT_TRUE(panel_changes_from(listening_));
    keep_screenshot("changed");

    ASSERT_TRUE(xdotool({"key", "ctrl+shift+k"}));
    ASSERT_TRUE(card_opens(15s)) << tavren_->err();
    // Escape closes the card once its page listens; until then it is pressed again.
    ASSERT_TRUE(wait_until([&] {
        xdotool({"key", "Escape"});
        return wait_until([&] { return x_.find(own_class, "").empty(); }, 500ms);
    }));

    ASSERT_TRUE(xdotool({"key", "super+alt+n"}));
    EXPECT_FALSE(card_opens(3s));
}

TEST_F(SettingsPopover, ACombinationTheHostRefusesChangesNothing) {
    start_changing_the_shortcut();
    // F1 is no key a shortcut may name: the host says so, and the panel shows it.
    ASSERT_TRUE(xdotool({"key", "alt+F1"}));
    ASSERT_TRUE(panel_changes_from(listening_));
    keep_screenshot("refused");
    EXPECT_EQ(stored_settings().find("F1"), std::string::npos) << stored_settings();

    ASSERT_TRUE(xdotool({"key", "super+alt+n"}));
    EXPECT_TRUE(card_opens(15s)) << tavren_->err();
}

}  // namespace
}  // namespace tavren::desktop
