// The quick-capture flow on a real X display: the real `tavren` binary, openbox as the window
// manager, another X client as the application the user was working in, and key presses and
// pointer moves from xdotool.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "desktop_session.hpp"

namespace tavren::desktop {
namespace {

constexpr const char* own_class = "com.tavren.app";
constexpr const char* other_class = "org.example.Other";

class QuickCaptureFlow : public testing::Test {
  protected:
    void start_other_app(std::vector<std::string> extra_args = {}) {
        std::vector<std::string> argv{other_app_binary().string(), "--class", other_class};
        argv.insert(argv.end(), extra_args.begin(), extra_args.end());
        other_ = std::make_unique<Child>(argv, std::vector<std::string>{}, home_.root(), "other");
        ASSERT_TRUE(wait_until([&] { return other_->out().find("ready") != std::string::npos; }))
            << "other application: " << other_->out() << other_->err()
            << (other_->running() ? "(running)" : "(ended)");
        ASSERT_TRUE(wait_until([&] { return !x_.find(other_class).empty(); }));
        other_window_ = x_.find(other_class).front();
    }

    void start_tavren() {
        tavren_ = std::make_unique<Child>(std::vector<std::string>{tavren_binary().string()},
                                          home_.env(), home_.root(), "tavren");
        ASSERT_TRUE(wait_until([&] { return !x_.find(own_class, "Tavren").empty(); }, 30s))
            << tavren_->err();
        // The shortcut is registered by the setup step, right after the main window exists.
        ASSERT_TRUE(
            wait_until([&] { return x_.active() == x_.find(own_class, "Tavren").front(); }));
    }

    void bring_other_app_to_front() {
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", std::to_string(other_window_)}));
        ASSERT_TRUE(wait_until([&] { return x_.active() == other_window_; }));
    }

    void press_shortcut_at(int x, int y) {
        ASSERT_TRUE(xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)}));
        ASSERT_TRUE(xdotool({"key", "super+alt+n"}));
    }

    // The usual start: the other application in front of Tavren's main window, then the
    // shortcut at (x, y). Returns the quick-capture window once it exists.
    ::Window open_over_other_app(int x, int y) {
        for (const auto& step : std::initializer_list<std::function<void()>>{
                 [&] { start_other_app(); }, [&] { start_tavren(); },
                 [&] { bring_other_app_to_front(); }, [&] { press_shortcut_at(x, y); }}) {
            step();
            if (HasFatalFailure())
                return None;
        }
        return wait_for_quick_capture();
    }

    // The page is running (and listening for its keys) once its card is drawn; the window's
    // transparent margin reads as black without a compositing manager.
    bool card_drawn(::Window window) {
        return wait_until([&] { return (x_.pixel(window, 210, 33).value_or(0) & 0xffffff) != 0; });
    }

    // Where the card's buttons are: drawn dimmed while the input is empty.
    static constexpr Geometry buttons{300, 10, 114, 46};

    // The page focuses its input a moment after the card appears; keys typed before that go
    // nowhere. Types "x" until the buttons light up, which shows the input has the focus (and
    // now holds at least one x). Remembers how the dimmed buttons look.
    bool typing_reaches_input(::Window window) {
        if (!card_drawn(window))
            return false;
        // The card fades in: only once its buttons read the same twice in a row is a change a
        // sign of typing rather than of the fade.
        auto previous = x_.pixels(window, buttons);
        if (!wait_until([&] {
                std::this_thread::sleep_for(150ms);
                auto now = x_.pixels(window, buttons);
                const bool settled = now == previous;
                previous = std::move(now);
                return settled;
            }))
            return false;
        dimmed_buttons_ = previous;
        return wait_until([&] {
            xdotool({"type", "x"});
            return wait_until([&] { return x_.pixels(window, buttons) != dimmed_buttons_; }, 300ms);
        });
    }

    // The quick-capture window: the program's window that is not the titled main window.
    std::vector<::Window> quick_capture_windows() { return x_.find(own_class, ""); }

    ::Window wait_for_quick_capture() {
        ::Window found = None;
        wait_until([&] {
            auto windows = quick_capture_windows();
            if (windows.size() == 1)
                found = windows.front();
            return found != None;
        });
        return found;
    }

    bool stacked_above(::Window upper, ::Window lower) {
        auto order = x_.stacking();
        auto up = std::ranges::find(order, upper);
        auto low = std::ranges::find(order, lower);
        return up != order.end() && low != order.end() && up > low;
    }

    IsolatedHome home_;
    XSession x_;
    std::unique_ptr<Child> other_;
    std::unique_ptr<Child> tavren_;
    ::Window other_window_ = None;
    std::optional<std::size_t> dimmed_buttons_;
};

TEST_F(QuickCaptureFlow, OpensCentredOnThePointerAboveOthersAndFocused) {
    const ::Window window = open_over_other_app(600, 400);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(window, None) << tavren_->err();
    EXPECT_TRUE(wait_until([&] { return x_.geometry(window) == Geometry{390, 367, 420, 66}; }))
        << "at " << x_.geometry(window)->x << "," << x_.geometry(window)->y << " size "
        << x_.geometry(window)->width << "x" << x_.geometry(window)->height;
    EXPECT_TRUE(wait_until([&] { return x_.active() == window; }));
    EXPECT_TRUE(x_.has_state(window, "_NET_WM_STATE_ABOVE"));
    EXPECT_TRUE(stacked_above(window, other_window_));
}

TEST_F(QuickCaptureFlow, CaptureFromTheKeyboardThenEscapeHandsTheFocusBack) {
    const ::Window window = open_over_other_app(600, 400);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(window, None) << tavren_->err();
    ASSERT_TRUE(wait_until([&] { return x_.active() == window; }));

    ASSERT_TRUE(typing_reaches_input(window)) << "typing never reaches the input";

    ASSERT_TRUE(xdotool({"key", "ctrl+a"}));
    ASSERT_TRUE(xdotool({"type", "hello world"}));
    // "Capture memory" follows the input; with chat mode on, Enter would go to the assistant.
    ASSERT_TRUE(xdotool({"key", "Tab", "space"}));
    // The window grows by the "Saved successfully" banner and shrinks back once it is gone.
    // Watched from the press on, so a busy machine cannot make the test miss the taller phase.
    int tallest = 0, height = 0;
    EXPECT_TRUE(wait_until([&] {
        if (const auto geometry = x_.geometry(window)) {
            height = geometry->height;
            tallest = std::max(tallest, height);
        }
        return tallest == 98 && height == 66;
    })) << "tallest "
        << tallest << ", now " << height;
    EXPECT_EQ(tavren_->out(), "Capturing memory: hello world\n");
    // Saved means kept: the capture is in the captures file before the banner shows.
    std::ifstream captures(home_.data_dir() / "captures.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(captures, line));
    EXPECT_TRUE(line.starts_with(R"({"text":"hello world","captured_at":")")) << line;

    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(wait_until([&] { return quick_capture_windows().empty(); }));
    EXPECT_TRUE(wait_until([&] { return x_.active() == other_window_; }))
        << "active: " << x_.active() << ", other application: " << other_window_;
    EXPECT_TRUE(tavren_->running());
}

// A capture the disk refuses is never lost: the card says why and keeps the text, a closed
// window brings it back, and once the disk takes it the text is kept like any other.
TEST_F(QuickCaptureFlow, ACaptureThatCannotBeKeptSaysWhyAndSurvivesTheWindow) {
    std::filesystem::create_directories(home_.data_dir() / "captures.jsonl");
    const ::Window window = open_over_other_app(600, 400);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(window, None) << tavren_->err();
    ASSERT_TRUE(typing_reaches_input(window)) << "typing never reaches the input";
    ASSERT_TRUE(xdotool({"key", "ctrl+a"}));
    ASSERT_TRUE(xdotool({"type", "hello world"}));
    ASSERT_TRUE(xdotool({"key", "Tab", "space"}));
    // The reason shows above the input, so the window grows and stays grown.
    EXPECT_TRUE(wait_until([&] { return x_.geometry(window).value_or(Geometry{}).height > 66; }));
    std::this_thread::sleep_for(1600ms);  // longer than a success banner would show
    EXPECT_GT(x_.geometry(window).value_or(Geometry{}).height, 66);
    EXPECT_EQ(tavren_->out(), "Capturing memory: hello world\n");

    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_TRUE(wait_until([&] { return quick_capture_windows().empty(); }));
    std::filesystem::remove(home_.data_dir() / "captures.jsonl");
    press_shortcut_at(600, 400);
    const ::Window again = wait_for_quick_capture();
    ASSERT_NE(again, None);
    EXPECT_TRUE(wait_until([&] { return x_.geometry(again).value_or(Geometry{}).height > 66; }))
        << "the unsaved text and its reason did not come back";
    ASSERT_TRUE(card_drawn(again));
    // The input has the text back, so "Capture memory" is live: the left one of the two
    // buttons at the right end of the input row, which sits at the bottom of the card.
    const int height = x_.geometry(again).value_or(Geometry{}).height;
    ASSERT_TRUE(xdotool({"mousemove", "--window", std::to_string(again), "341",
                         std::to_string(height - 33), "click", "1"}));
    EXPECT_TRUE(wait_until(
        [&] { return std::filesystem::is_regular_file(home_.data_dir() / "captures.jsonl"); }));
    std::ifstream captures(home_.data_dir() / "captures.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(captures, line));
    EXPECT_TRUE(line.starts_with(R"({"text":"hello world","captured_at":")")) << line;
}

TEST_F(QuickCaptureFlow, SecondPressMovesTheOpenWindowWhateverTheLockKeys) {
    const ::Window window = open_over_other_app(600, 400);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(window, None) << tavren_->err();
    ASSERT_TRUE(wait_until([&] { return x_.geometry(window) == Geometry{390, 367, 420, 66}; }));
    ASSERT_TRUE(typing_reaches_input(window));

    // Caps Lock and Num Lock are part of the key state the grab sees; they must not matter.
    ASSERT_TRUE(xdotool({"key", "Caps_Lock", "Num_Lock"}));
    ASSERT_NO_FATAL_FAILURE(press_shortcut_at(1000, 700));
    ASSERT_TRUE(xdotool({"key", "Caps_Lock", "Num_Lock"}));

    EXPECT_TRUE(wait_until([&] { return x_.geometry(window) == Geometry{790, 667, 420, 66}; }));
    EXPECT_TRUE(wait_until([&] { return x_.active() == window; }));
    // The same page, still focused and holding its text: deleting what was typed dims the
    // buttons again. (Holding the shortcut must not count as leaving the window, or the page
    // would close itself.)
    ASSERT_TRUE(wait_until([&] {
        xdotool({"key", "ctrl+a", "BackSpace"});
        return wait_until([&] { return x_.pixels(window, buttons) == dimmed_buttons_; }, 300ms);
    }));
    EXPECT_EQ(quick_capture_windows(), std::vector<::Window>{window});

    // The application in front before the first press is the one that gets the focus back.
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(wait_until([&] { return quick_capture_windows().empty(); }));
    EXPECT_TRUE(wait_until([&] { return x_.active() == other_window_; }));
}

// On a screen 500 px tall (see quick_capture.cmake), a conversation that outgrows it, begun
// near the bottom edge: the window stops at the screen's height and moves to stay on it.
TEST_F(QuickCaptureFlow, ALongConversationNeverTakesTheCardOffTheScreen) {
    constexpr int screen_height = 500;
    const ::Window window = open_over_other_app(600, 450);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(window, None) << tavren_->err();
    ASSERT_TRUE(typing_reaches_input(window)) << "typing never reaches the input";

    std::optional<Geometry> geometry;
    const auto on_screen = [&] {
        geometry = x_.geometry(window);
        return geometry && geometry->y >= 0 && geometry->y + geometry->height <= screen_height;
    };
    for (int message = 0; message < 7; ++message) {
        ASSERT_TRUE(xdotool({"key", "ctrl+a"}));
        ASSERT_TRUE(xdotool({"type", "a thought to talk over"}));
        ASSERT_TRUE(xdotool({"key", "Return"}));
        // The input waits out the assistant's answer (1.2 s) before it takes more typing.
        std::this_thread::sleep_for(1600ms);
        EXPECT_TRUE(wait_until(on_screen, 2s)) << "message " << message << ": at y " << geometry->y
                                               << ", " << geometry->height << " px tall";
    }
    EXPECT_TRUE(wait_until([&] { return on_screen() && geometry->height == screen_height; }))
        << "at y " << geometry->y << ", " << geometry->height << " px tall";

    // The input row is still drawn at the card's foot and takes typing: its buttons light up.
    const Geometry foot{buttons.x, screen_height - 56, buttons.width, buttons.height};
    const auto empty = x_.pixels(window, foot);
    ASSERT_TRUE(xdotool({"type", "x"}));
    EXPECT_TRUE(wait_until([&] { return x_.pixels(window, foot) != empty; }));
}

TEST_F(QuickCaptureFlow, StoredShortcutThatDoesNotParseIsReportedAndTheMainWindowOpens) {
    home_.write_settings(R"({"settings": {"shortcut": "Command+F1"}})");
    ASSERT_NO_FATAL_FAILURE(start_tavren());
    EXPECT_TRUE(wait_until([&] {
        return tavren_->err().find("Failed to register shortcut: Unknown key: f1\n") !=
               std::string::npos;
    })) << tavren_->err();

    // No shortcut is active: the default one no longer opens anything.
    ASSERT_NO_FATAL_FAILURE(press_shortcut_at(600, 400));
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(quick_capture_windows().empty());
    EXPECT_TRUE(tavren_->running());
}

TEST_F(QuickCaptureFlow, ShortcutHeldByAnotherProgramIsAFailureNotASilentSuccess) {
    ASSERT_NO_FATAL_FAILURE(start_other_app({"--grab"}));
    ASSERT_NE(other_->out().find("grabbed"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(start_tavren());
    EXPECT_TRUE(wait_until([&] {
        return tavren_->err().find(
                   "Failed to register shortcut: Super+Alt+N is already taken "
                   "by another program\n") != std::string::npos;
    })) << tavren_->err();
    EXPECT_TRUE(tavren_->running());
}

// This display has no compositing manager: the card's window is cut to the card, so what lies
// just outside its corners and in its margin is the other application's window, before, during
// and after the banner, and a press there goes to that window.
TEST_F(QuickCaptureFlow, WithoutACompositorOnlyTheCardShowsAndTakesPresses) {
    const ::Window root = DefaultRootWindow(x_.display());
    ASSERT_NO_FATAL_FAILURE(start_other_app());
    ASSERT_NO_FATAL_FAILURE(start_tavren());
    ASSERT_NO_FATAL_FAILURE(bring_other_app_to_front());
    // The other application's window lies behind the card and is one plain colour.
    const auto behind = x_.pixel(other_window_, 10, 10);
    ASSERT_TRUE(behind);
    // In window coordinates: the margin, and just outside the rounded corners.
    const auto outside_card = [&](::Window window) {
        const auto at = x_.geometry(window);
        if (!at)
            return false;
        for (const auto& [x, y] : {std::pair{2, 2},
                                   {8, 8},
                                   {at->width - 9, 8},
                                   {8, at->height - 9},
                                   {at->width - 9, at->height - 9},
                                   {at->width / 2, at->height - 3}}) {
            if (x_.pixel(root, at->x + x, at->y + y) != behind)
                return false;
        }
        return true;
    };

    ASSERT_NO_FATAL_FAILURE(press_shortcut_at(600, 400));
    const ::Window window = wait_for_quick_capture();
    ASSERT_NE(window, None) << tavren_->err();
    ASSERT_TRUE(typing_reaches_input(window));
    EXPECT_TRUE(wait_until([&] { return outside_card(window); })) << "before the banner";

    ASSERT_TRUE(xdotool({"key", "Tab", "space"}));
    EXPECT_TRUE(wait_until([&] {
        const auto at = x_.geometry(window);
        return at && at->height == 98 && outside_card(window);
    })) << "with the banner";
    EXPECT_TRUE(wait_until([&] {
        const auto at = x_.geometry(window);
        // Nothing is left painted where the banner's strip was.
        return at && at->height == 66 && outside_card(window) &&
               x_.pixel(root, at->x + 210, at->y + 80) == behind;
    })) << "after the banner";

    ASSERT_TRUE(xdotool({"mousemove", "--sync", "392", "369", "click", "1"}));
    EXPECT_TRUE(wait_until([&] { return x_.active() == other_window_; }));
    EXPECT_TRUE(wait_until([&] { return quick_capture_windows().empty(); }));
}

TEST_F(QuickCaptureFlow, ASecondStartBringsTheFirstToTheFrontAndEnds) {
    ASSERT_NO_FATAL_FAILURE(start_other_app());
    ASSERT_NO_FATAL_FAILURE(start_tavren());
    const ::Window main = x_.find(own_class, "Tavren").front();
    ASSERT_NO_FATAL_FAILURE(bring_other_app_to_front());

    Child second({tavren_binary().string()}, home_.env(), home_.root(), "second");
    EXPECT_EQ(second.wait_exit(15s), 0) << second.err();
    EXPECT_EQ(second.out(), "Tavren is already running: its window comes to the front.\n");
    EXPECT_TRUE(wait_until([&] { return x_.active() == main; })) << "active: " << x_.active();
    EXPECT_EQ(x_.find(own_class, "Tavren"), std::vector<::Window>{main});

    // The first start still holds the shortcut.
    ASSERT_NO_FATAL_FAILURE(press_shortcut_at(600, 400));
    EXPECT_NE(wait_for_quick_capture(), None) << tavren_->err();
    EXPECT_TRUE(tavren_->running());
}

}  // namespace
}  // namespace tavren::desktop
