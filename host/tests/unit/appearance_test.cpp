#include "features/appearance.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "features/app_state.hpp"
#include "features/quick_capture.hpp"
#include "platform/fake/fake_platform.hpp"
#include "scratch_dir.hpp"
#include "shell/manifest.hpp"

namespace tavren {
namespace {

namespace fs = std::filesystem;

class AppearanceTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fake_.shell.create_window(manifest().main_window));
        ASSERT_TRUE(fake_.shell.create_window({.label = "quick-capture", .size = {420, 66}}));
        fake_.shell.calls.clear();
    }
    // A later start: the same data directory, a fresh run.
    App restart() {
        return App{fake_.shell, fake_.global_shortcuts, fake_.workspace, fake_.opener,
                   make_app_state([this]() -> Result<fs::path> { return dir_; })};
    }

    testing_support::ScratchDir scratch_;
    fs::path dir_ = scratch_.path() / "com.tavren.app";
    platform::fake::FakeBackend fake_;
    App app_ = restart();
};

TEST_F(AppearanceTest, TheReportedThemePaintsTheWindowsNowAndAtTheNextStart) {
    const std::vector<std::string> dark{"main set_background 18,17,19",
                                        "quick-capture set_background 28,28,32"};
    ASSERT_TRUE(set_theme(app_, "dark"));
    EXPECT_EQ(fake_.shell.calls, dark);
    EXPECT_EQ(nlohmann::json::parse(testing_support::read_text(dir_ / "appearance.json")),
              (nlohmann::json{{"theme", "dark"}}));

    fake_.shell.calls.clear();
    App next = restart();
    paint_kept_theme(next);
    EXPECT_EQ(fake_.shell.calls, dark);
    fake_.shell.calls.clear();
    ASSERT_TRUE(set_theme(next, "light"));
    EXPECT_EQ(fake_.shell.calls, (std::vector<std::string>{"main set_background 255,255,255",
                                                           "quick-capture set_background "
                                                           "255,255,255"}));
}

// A card's window made after the choice takes the card's face in that theme too (what it
// shows, without a compositor, where the page has not drawn yet).
TEST_F(AppearanceTest, AQuickCaptureWindowMadeLaterTakesTheCardsFace) {
    ASSERT_TRUE(set_theme(app_, "dark"));
    ASSERT_TRUE(fake_.shell.window("quick-capture")->close());
    fake_.shell.calls.clear();
    show_quick_capture_window(app_);
    EXPECT_THAT(fake_.shell.calls, testing::Contains("quick-capture set_background 28,28,32"));
}

TEST_F(AppearanceTest, UnknownOrUnreadableThemesPaintNothing) {
    EXPECT_EQ(set_theme(app_, "sepia").error().kind, ErrorKind::invalid_argument);
    EXPECT_FALSE(fs::exists(dir_ / "appearance.json"));
    for (const char* kept : {R"({"theme": "sepia"})", R"({"theme": 1})", "not json", "{}"}) {
        testing_support::write_text(dir_ / "appearance.json", kept);
        App next = restart();
        paint_kept_theme(next);
        EXPECT_TRUE(fake_.shell.calls.empty()) << kept;
    }
    paint_kept_theme(app_);  // nothing kept at all
    EXPECT_TRUE(fake_.shell.calls.empty());
}

// A first start on a dark desktop: the page will follow the desktop, so its windows are dark
// before it paints; a choice kept from the page still wins.
TEST_F(AppearanceTest, NothingUsableKeptOnADarkDesktopPaintsDark) {
    fake_.shell.dark_desktop = true;
    const std::vector<std::string> dark{"main set_background 18,17,19",
                                        "quick-capture set_background 28,28,32"};
    paint_kept_theme(app_);
    EXPECT_EQ(fake_.shell.calls, dark);
    for (const char* kept : {R"({"theme": "sepia"})", "not json"}) {
        testing_support::write_text(dir_ / "appearance.json", kept);
        fake_.shell.calls.clear();
        App next = restart();
        paint_kept_theme(next);
        EXPECT_EQ(fake_.shell.calls, dark) << kept;
    }
    testing_support::write_text(dir_ / "appearance.json", R"({"theme": "light"})");
    fake_.shell.calls.clear();
    App next = restart();
    paint_kept_theme(next);
    EXPECT_EQ(fake_.shell.calls[0], "main set_background 255,255,255");
}

}  // namespace
}  // namespace tavren
