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

// A place in the card's top strip (window coordinates) where the "Saved successfully" banner
// shows, and whether a pixel there is its pale green: green outweighs red there, as it does
// nowhere else in the card.
constexpr int kBannerAt[] = {210, 20};
bool banner_green(unsigned long value) {
    return int((value >> 8) & 0xff) - int((value >> 16) & 0xff) > 10;
}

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
        ASSERT_TRUE(wait_until([&] { return !x_.find(own_class, "Tavren").empty(); }))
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

    // The first press after start-up. The program grabs its shortcut just after its main
    // window shows, and on a busy machine a press in that moment goes to no one (as it would
    // for a user that quick), so it is pressed again until the window comes. A press that
    // was only slow meets an open window, which the next press leaves where it is.
    ::Window open_with_first_press(int x, int y) {
        repeat_until([&] { press_shortcut_at(x, y); },
                     [&] { return quick_capture_windows().size() == 1; });
        return wait_for_quick_capture();
    }

    // The usual start: the other application in front of Tavren's main window, then the
    // shortcut at (x, y). Returns the quick-capture window once it exists.
    ::Window open_over_other_app(int x, int y) {
        for (const auto& step : std::initializer_list<std::function<void()>>{
                 [&] { start_other_app(); }, [&] { start_tavren(); },
                 [&] { bring_other_app_to_front(); }}) {
            step();
            if (HasFatalFailure())
                return None;
        }
        return open_with_first_press(x, y);
    }

    // The page is running (and listening for its keys) once its card is drawn: its accent
    // button shows, lit or dimmed, which nothing else in the window is (the window itself
    // fills the card's outline with the card's plain face until the page draws).
    bool card_drawn(::Window window) {
        return wait_until([&] {
            const auto at = x_.geometry(window);
            return at && x_.warmest(window, {0, 0, at->width, at->height}).value_or(0) > 25;
        });
    }

    // Where the card's buttons are, in a card without a conversation.
    static constexpr Geometry buttons{300, 10, 114, 46};

    // Whether the buttons in `area` can be pressed. The accent button (the rightmost) is orange
    // then, and a pale orange at 30 % while the input is empty or busy: red outweighs blue by
    // about 170 lit and 50 dimmed, in either scheme. A state of the pixels rather than a change
    // from an earlier picture, which may have been taken while the card was still being drawn.
    bool buttons_lit(::Window window, Geometry area = buttons) {
        return x_.warmest(window, area).value_or(0) > 110;
    }

    // The page focuses its input a moment after the card appears; keys typed before that go
    // nowhere. Types "x" until the buttons light up, which shows the input has the focus (and
    // now holds at least one x).
    bool typing_reaches_input(::Window window) {
        if (!card_drawn(window) || !wait_until([&] { return !buttons_lit(window); }))
            return false;
        return repeat_until([&] { xdotool({"type", "x"}); }, [&] { return buttons_lit(window); });
    }

    // The quick-capture window: the program's window that is not the titled main window.
    std::vector<::Window> quick_capture_windows() { return x_.find(own_class, ""); }

    ::Window wait_for_quick_capture() {
        ::Window found = None;
        std::size_t seen = 0;
        wait_until([&] {
            auto windows = quick_capture_windows();
            seen = windows.size();
            if (seen == 1)
                found = windows.front();
            return found != None;
        });
        if (found == None)
            ADD_FAILURE()
                << "no single quick-capture window came; windows of the program without a "
                   "title: "
                << seen << "; the program's windows: " << x_.find(own_class, std::nullopt).size();
        return found;
    }

    // Among the sizes the window took since `watch_sizes`: 98 px tall with the "Saved
    // successfully" banner, then back to 66 px, where it is now.
    bool grew_and_shrank(::Window window) {
        const auto sizes = x_.sizes_seen(window);
        const auto grown = std::ranges::find(sizes, Size{420, 98});
        const auto current = x_.geometry(window);
        return grown != sizes.end() &&
               std::ranges::find(grown, sizes.end(), Size{420, 66}) != sizes.end() && current &&
               current->height == 66;
    }
    std::string sizes_text(::Window window) {
        std::string out;
        for (const auto& size : x_.sizes_seen(window))
            out += std::to_string(size.width) + "x" + std::to_string(size.height) + " ";
        return out + "now " + describe(x_.geometry(window));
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
};

TEST_F(QuickCaptureFlow, OpensCentredOnThePointerAboveOthersAndFocused) {
    const ::Window window = open_over_other_app(600, 400);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(window, None) << tavren_->err();
    EXPECT_TRUE(wait_until([&] { return x_.geometry(window) == Geometry{390, 367, 420, 66}; }))
        << "at " << describe(x_.geometry(window));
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
    x_.watch_sizes(window);
    ASSERT_TRUE(xdotool({"key", "Tab", "space"}));
    // The window grows by the "Saved successfully" banner and shrinks back once it is gone: in
    // that order among the sizes the X server gave it, so however briefly the banner showed.
    // How long it shows is the page's own timer, checked in the page's tests.
    EXPECT_TRUE(wait_until([&] { return grew_and_shrank(window); }))
        << "sizes: " << sizes_text(window);
    EXPECT_TRUE(wait_until([&] { return tavren_->out() == "Capturing memory: hello world\n"; }))
        << tavren_->out();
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
    x_.watch_sizes(window);
    ASSERT_TRUE(xdotool({"key", "Tab", "space"}));
    // The reason shows above the input, so the window grows and stays grown: for longer than
    // a success banner would show, no size it takes after growing is the input row's alone.
    EXPECT_TRUE(wait_until([&] { return x_.geometry(window).value_or(Geometry{}).height > 66; }));
    std::this_thread::sleep_for(1600ms);
    const auto sizes = x_.sizes_seen(window);
    const auto grown = std::ranges::find_if(sizes, [](Size size) { return size.height > 66; });
    EXPECT_TRUE(std::none_of(grown, sizes.end(), [](Size size) { return size.height <= 66; }))
        << "sizes: " << sizes_text(window);
    EXPECT_GT(x_.geometry(window).value_or(Geometry{}).height, 66);
    EXPECT_TRUE(wait_until([&] { return tavren_->out() == "Capturing memory: hello world\n"; }))
        << tavren_->out();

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

    EXPECT_TRUE(wait_until([&] { return x_.geometry(window) == Geometry{790, 667, 420, 66}; }))
        << "at " << describe(x_.geometry(window));
    EXPECT_TRUE(wait_until([&] { return x_.active() == window; }));
    // The same page, still focused and holding its text: deleting what was typed dims the
    // buttons again. (Holding the shortcut must not count as leaving the window, or the page
    // would close itself.)
    ASSERT_TRUE(wait_until([&] { return buttons_lit(window); })) << "the text is gone";
    ASSERT_TRUE(repeat_until([&] { xdotool({"key", "ctrl+a", "BackSpace"}); },
                             [&] { return !buttons_lit(window); }));
    EXPECT_EQ(quick_capture_windows(), std::vector<::Window>{window});

    // The application in front before the first press is the one that gets the focus back.
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(wait_until([&] { return quick_capture_windows().empty(); }));
    EXPECT_TRUE(wait_until([&] { return x_.active() == other_window_; }));
}

// The window is kept when the card closes: the next press brings the same window back at the
// new place, with the card as a new one would be (empty input, no conversation, 420 x 66), and
// closing it again hands the focus back once more.
TEST_F(QuickCaptureFlow, AClosedCardComesBackFreshAtTheNewPlace) {
    const ::Window window = open_over_other_app(600, 400);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(window, None) << tavren_->err();
    ASSERT_TRUE(typing_reaches_input(window));
    // A conversation grows the card; its answer takes 1.2 s.
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(wait_until([&] { return x_.geometry(window).value_or(Geometry{}).height > 66; }));
    ASSERT_TRUE(xdotool({"type", "left unsent"}));
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_TRUE(wait_until([&] { return quick_capture_windows().empty(); }));
    ASSERT_TRUE(wait_until([&] { return x_.active() == other_window_; }));

    x_.watch_sizes(window);
    ASSERT_NO_FATAL_FAILURE(press_shortcut_at(1000, 700));
    ASSERT_TRUE(wait_until([&] { return quick_capture_windows().size() == 1; }));
    EXPECT_EQ(quick_capture_windows().front(), window);
    EXPECT_TRUE(wait_until([&] { return x_.geometry(window) == Geometry{790, 667, 420, 66}; }))
        << "at " << describe(x_.geometry(window));
    EXPECT_TRUE(wait_until([&] { return x_.active() == window; }));
    // Typing reaches an input that starts empty (the buttons are dimmed before the first key)...
    ASSERT_TRUE(typing_reaches_input(window)) << "sizes: " << sizes_text(window);
    // ...of a card without the conversation, which would have grown the window before its
    // input took the focus.
    const auto sizes = x_.sizes_seen(window);
    EXPECT_TRUE(std::ranges::all_of(sizes, [](Size size) { return size.height == 66; }))
        << "sizes: " << sizes_text(window);
    ASSERT_TRUE(xdotool({"key", "ctrl+a"}));
    ASSERT_TRUE(xdotool({"type", "fresh"}));
    ASSERT_TRUE(xdotool({"key", "Tab", "space"}));
    EXPECT_TRUE(wait_until([&] { return tavren_->out().ends_with("Capturing memory: fresh\n"); }))
        << tavren_->out();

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
    // The input row at the card's foot; with a conversation it is inset a little further.
    const auto foot = [&] {
        const int height = geometry ? geometry->height : 66;
        return Geometry{buttons.x - 16, height - 62, buttons.width + 16, 56};
    };
    x_.watch_sizes(window);
    for (int message = 0; message < 7; ++message) {
        // The input is busy while the assistant answers (1.2 s) and takes typing again once
        // the answer is in: the text has reached it when the buttons light up.
        ASSERT_TRUE(repeat_until(
            [&] {
                xdotool({"key", "ctrl+a"});
                xdotool({"type", "a thought to talk over"});
            },
            [&] { return on_screen() && buttons_lit(window, foot()); }))
            << "message " << message << ": at " << describe(geometry);
        ASSERT_TRUE(xdotool({"key", "Return"}));
        // The page takes the message: the input empties and stays busy until the answer.
        ASSERT_TRUE(wait_until([&] { return on_screen() && !buttons_lit(window, foot()); }))
            << "message " << message << ": at " << describe(geometry);
        // Every size the window took on the way stayed within the screen.
        for (const auto& size : x_.sizes_seen(window))
            EXPECT_LE(size.height, screen_height) << "message " << message;
    }
    EXPECT_TRUE(wait_until([&] { return on_screen() && geometry->height == screen_height; }))
        << "at " << describe(geometry);

    // The input row is still drawn at the card's foot and takes typing once the last answer
    // is in: its buttons light up.
    EXPECT_TRUE(
        repeat_until([&] { xdotool({"type", "x"}); }, [&] { return buttons_lit(window, foot()); }));
}

TEST_F(QuickCaptureFlow, StoredShortcutThatDoesNotParseIsReportedAndTheMainWindowOpens) {
    home_.write_settings(R"({"settings": {"shortcut": "Command+F1"}})");
    ASSERT_NO_FATAL_FAILURE(start_tavren());
    EXPECT_TRUE(wait_until([&] {
        return tavren_->err().find("Failed to register shortcut: Unknown key: f1\n") !=
               std::string::npos;
    })) << tavren_->err();

    // No shortcut is active: nothing holds the default one, so its press opens nothing.
    EXPECT_FALSE(x_.key_grabbed("n", Mod4Mask | Mod1Mask));
    ASSERT_NO_FATAL_FAILURE(press_shortcut_at(600, 400));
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
    // In window coordinates: the margin, and just outside the rounded corners. The last point
    // that showed something else, for a failure to name.
    std::string stray;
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
            const auto seen = x_.pixel(root, at->x + x, at->y + y);
            if (seen != behind) {
                stray = std::to_string(x) + "," + std::to_string(y) + " of " + describe(at) +
                        " showed " +
                        (seen ? std::to_string(*seen & 0xffffff) : std::string("nothing")) +
                        ", not " + std::to_string(behind.value_or(0) & 0xffffff);
                return false;
            }
        }
        return true;
    };

    // The card opens at the middle of the other application's window, all of it (with the
    // banner) over that window: the window manager places it where it likes.
    const auto other = x_.geometry(other_window_);
    ASSERT_TRUE(other);
    ASSERT_NO_FATAL_FAILURE(
        press_shortcut_at(other->x + other->width / 2, other->y + other->height / 2));
    const ::Window window = wait_for_quick_capture();
    ASSERT_NE(window, None) << tavren_->err();
    ASSERT_TRUE(typing_reaches_input(window));
    EXPECT_TRUE(wait_until([&] { return outside_card(window); })) << "before the banner; " << stray;

    x_.watch_sizes(window);
    ASSERT_TRUE(xdotool({"key", "Tab", "space"}));
    // While the banner shows, the window holds it and its margin still shows the window behind.
    // On a machine starved of frames the page may draw the banner first at the old size and the
    // grown window only later, so each is looked for on its own.
    bool green = false;
    EXPECT_TRUE(wait_until([&] {
        const auto at = x_.geometry(window);
        const auto banner = x_.pixel(window, kBannerAt[0], kBannerAt[1]);
        green = green || (banner && banner_green(*banner));
        return green && at && at->height == 98 && outside_card(window);
    })) << "with the banner; banner seen "
        << green << "; " << stray << "; sizes: " << sizes_text(window);
    EXPECT_TRUE(wait_until([&] {
        const auto at = x_.geometry(window);
        // Nothing is left painted where the banner's strip was.
        return at && at->height == 66 && outside_card(window) &&
               x_.pixel(root, at->x + 210, at->y + 80) == behind;
    })) << "after the banner; "
        << stray;

    // A press in the margin, just outside the card's corner.
    const auto at = x_.geometry(window);
    ASSERT_TRUE(at);
    ASSERT_TRUE(xdotool({"mousemove", "--sync", std::to_string(at->x + 2),
                         std::to_string(at->y + 2), "click", "1"}));
    EXPECT_TRUE(wait_until([&] { return x_.active() == other_window_; }));
    EXPECT_TRUE(wait_until([&] { return quick_capture_windows().empty(); }));
}

// Where a picture shows a run of black at least `run` pixels long in one row (pixels `margin`
// or more from its left and right edges): what a transparent window shows without a
// compositing manager where nothing has been drawn yet. Text never makes so long a run.
std::optional<std::string> black_run(const Picture& picture, int margin, int run = 40) {
    for (int y = 0; y < picture.height; ++y) {
        int length = 0;
        for (int x = margin; x < picture.width - margin; ++x) {
            length = (picture.at(x, y) & 0xffffff) == 0 ? length + 1 : 0;
            if (length == run)
                return "row " + std::to_string(y) + " from x " + std::to_string(x - run + 1);
        }
    }
    return std::nullopt;
}

// How far red outweighs blue at the warmest pixel of `area` in a picture of the screen (whose
// pixels are 0xRRGGBB), as XSession::warmest reads it of a window.
int warmest_in(const Picture& picture, Geometry area) {
    int warmest = -255;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const auto value = picture.at(x, y);
            warmest = std::max(warmest, int((value >> 16) & 0xff) - int(value & 0xff));
        }
    }
    return warmest;
}

// What of the card's edges a picture of the window shows wrongly while it changes size, if
// anything, beside `reference` (a picture of it at rest, as large or larger): a margin that does
// not show what it showed in the reference (the window behind), or the card's top edge drawn
// lower than the top margin, as a page laid out for the window's old size would draw it.
std::optional<std::string> edge_fault(const Picture& picture, const Picture& reference,
                                      int height) {
    const int inset = 6;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const bool margin = y < inset || x < inset || x >= picture.width - inset;
            if (margin && picture.at(x, y) != reference.at(x, y))
                return "the margin at " + std::to_string(x) + "," + std::to_string(y);
        }
    }
    // The top edge is one grey line; nothing else in the card's upper part is grey right across.
    const auto edge = reference.at(picture.width / 2, inset);
    for (int y = inset + 1; y < height - inset - 8; ++y) {
        const int third = picture.width / 3;
        if (picture.at(third, y) == edge && picture.at(picture.width / 2, y) == edge &&
            picture.at(2 * third, y) == edge)
            return "the card's top edge at row " + std::to_string(y);
    }
    return std::nullopt;
}

// Without a compositing manager, the card over the main window grows by its banner and shrinks
// back, watched picture by picture, as fast as the screen can be read. While it grows, no
// picture shows black where the window grew before the page drew there. While it shrinks, no
// picture shows black, no margin shows anything but the window behind, and the card's top
// edge never moves. Once it has shrunk, the main window shows again what it showed in the
// banner's strip, nothing of the card left.
TEST_F(QuickCaptureFlow, WithoutACompositorResizingShowsNoBlackNorShiftAndLeavesNoStrip) {
    ASSERT_NO_FATAL_FAILURE(start_tavren());
    const auto main = x_.geometry(x_.find(own_class, "Tavren").front());
    ASSERT_TRUE(main);
    const ::Window window = open_with_first_press(main->x + main->width / 2, main->y + 200);
    ASSERT_NE(window, None) << tavren_->err();
    ASSERT_TRUE(typing_reaches_input(window));
    const auto at = x_.geometry(window);
    ASSERT_TRUE(at);
    ASSERT_EQ(at->height, 66);

    // In root coordinates: the strip the banner will take below the card, and the window's
    // whole extent with the banner.
    const ::Window root = DefaultRootWindow(x_.display());
    const Geometry strip{at->x + 6, at->y + 66, at->width - 12, 32};
    const Geometry extent{at->x, at->y, at->width, 98};
    const auto before = x_.still_pixels(root, strip);
    ASSERT_TRUE(before);
    const auto banner_drawn = [](const Picture& picture) {
        return banner_green(picture.at(kBannerAt[0], kBannerAt[1]));
    };
    // The small card drawn again: its buttons at the top, where the grown card has its banner.
    const auto small_drawn = [](const Picture& picture) {
        return warmest_in(picture, {buttons.x, buttons.y, buttons.width, 20}) > 25;
    };
    const auto height_now = [&] { return x_.geometry(window).value_or(Geometry{}).height; };

    // Growing lasts until the banner is drawn in the grown window; the page shows it whole
    // for its time only from then, so a shrink seen before it is a fault. A picture's reply
    // comes after any resize the server made before it, so a picture after which no shrink
    // has been seen was taken while growing.
    const auto shrinking = [&] {
        const auto sizes = x_.sizes_seen(window);
        const auto grown = std::ranges::find(sizes, Size{420, 98});
        return grown != sizes.end() &&
               std::any_of(grown, sizes.end(), [](Size size) { return size.height < 98; });
    };
    x_.watch_sizes(window);
    ASSERT_TRUE(xdotool({"key", "Tab", "space"}));
    int pictures = 0;
    // What the pictures showed, should the banner never be seen whole.
    int at_grown_size = 0, with_banner = 0, with_bottom_edge = 0;
    std::optional<std::string> black;
    std::optional<Picture> grown;
    while (!grown && Clock::now() < flow_deadline()) {
        if (auto picture = x_.picture(root, extent)) {
            if (shrinking())
                break;
            ++pictures;
            if (auto run = black_run(*picture, 6); run && !black)
                black = "picture " + std::to_string(pictures) + ", " + *run;
            // Drawn whole: the banner, and the card's bottom edge as grey as its top one.
            const bool tall = height_now() == 98, banner = banner_drawn(*picture),
                       bottom =
                           picture->at(extent.width / 2, 91) == picture->at(extent.width / 2, 6);
            at_grown_size += tall;
            with_banner += banner;
            with_bottom_edge += bottom;
            if (tall && banner && bottom)
                grown = std::move(picture);
        }
        std::this_thread::sleep_for(4ms);
    }
    EXPECT_GT(pictures, 0);
    ASSERT_TRUE(grown) << "the banner was never drawn whole in the grown window; of " << pictures
                       << " pictures " << at_grown_size << " at the grown size, " << with_banner
                       << " with the banner, " << with_bottom_edge
                       << " with the bottom edge; sizes: " << sizes_text(window);
    EXPECT_FALSE(black) << "growing: " << *black << " of " << pictures
                        << "; sizes: " << sizes_text(window);

    // Shrinking lasts until the small card is drawn in the window at its small size. The
    // margin is compared over the rows the window keeps: the main window repaints the strip
    // the card gives up when it gets round to it, checked below.
    pictures = 0;
    std::optional<std::string> fault;
    bool shrunk = false;
    while (!shrunk && Clock::now() < flow_deadline()) {
        if (auto picture = x_.picture(root, extent)) {
            ++pictures;
            const auto where = "picture " + std::to_string(pictures) + ", ";
            if (auto run = black_run(*picture, 6); run && !fault)
                fault = where + "black in " + *run;
            if (auto edge = edge_fault(*picture, *grown, 66); edge && !fault)
                fault = where + *edge;
            // The grown card's drawing cut to the small card's outline: the banner still shows
            // where the card's left edge has already gone from beside the input row.
            if (banner_drawn(*picture) && picture->at(6, 62) != grown->at(6, 62) && !fault)
                fault = where + "the grown card cut short";
            shrunk = height_now() == 66 && small_drawn(*picture);
        }
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(shrunk) << "the small card was never drawn again; sizes: " << sizes_text(window);
    EXPECT_FALSE(fault) << "shrinking: " << *fault << " of " << pictures
                        << "; sizes: " << sizes_text(window);
    EXPECT_TRUE(wait_until([&] {
        return grew_and_shrank(window) && x_.pixels(root, strip) == before;
    })) << "sizes: "
        << sizes_text(window);
}

TEST_F(QuickCaptureFlow, ASecondStartBringsTheFirstToTheFrontAndEnds) {
    ASSERT_NO_FATAL_FAILURE(start_other_app());
    ASSERT_NO_FATAL_FAILURE(start_tavren());
    const ::Window main = x_.find(own_class, "Tavren").front();
    ASSERT_NO_FATAL_FAILURE(bring_other_app_to_front());

    Child second({tavren_binary().string()}, home_.env(), home_.root(), "second");
    EXPECT_EQ(second.wait_exit(), 0) << second.err();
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
