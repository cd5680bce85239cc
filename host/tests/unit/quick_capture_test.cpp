/*
 * Drives the quick-capture window through opening, closing, resizing and being made ahead of use,
 * against a fake desktop that records calls and can be told to fail. A show notes the application
 * in front, then creates the window or brings the kept one back; a close hides it, hands the focus
 * back and clears the note. The fake's cursor, frontmost application, running processes and work
 * area are the inputs; its call list, its window and the shared focus state are what the tests
 * check. Several tests clear the call list midway so that only the step under test is counted.
 */
#include "features/quick_capture.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "features/app_state.hpp"
#include "platform/fake/fake_platform.hpp"

namespace tavren {
namespace {

using platform::Position;
using platform::RunningApplication;
using platform::Size;
using Calls = std::vector<std::string>;

constexpr std::int32_t editor_pid = 4242;

class QuickCaptureTest : public testing::Test {
  protected:
    // The editor's pid is listed as running as well as in front, because a close only activates an
    // application that is still running.
    QuickCaptureTest() {
        fake_.workspace.cursor = Position{600, 400};
        fake_.workspace.frontmost = RunningApplication{"org.example.Editor", editor_pid};
        fake_.workspace.running = {editor_pid};
    }

    // Copies the record out under the mutex beside it, so a test compares a value and holds no
    // lock while calling the code under test.
    std::optional<PreviousApp> previous_app() {
        std::lock_guard lock(focus_.mutex);
        return focus_.previous_app;
    }
    platform::fake::FakeWindow* window() { return fake_.shell.fake_window(quick_capture_label); }
    // The program's own window is in front once the quick-capture window has opened.
    void own_window_in_front() {
        fake_.workspace.frontmost = RunningApplication{"com.tavren.app", 1000};
    }

    platform::fake::FakeBackend fake_;
    App app_{fake_.shell, fake_.global_shortcuts, fake_.workspace, fake_.opener, make_app_state()};
    FocusState& focus_ = app_.state().focus;
};

TEST_F(QuickCaptureTest, OpensCentredOnTheCursorAndHandsFocusBackOnClose) {
    show_quick_capture_window(app_);

    ASSERT_NE(window(), nullptr);
    // The window is centred on the cursor: 600 - 420 / 2 = 390 and 400 - 66 / 2 = 367.
    EXPECT_EQ(window()->properties(),
              (platform::WindowProperties{
                  .label = "quick-capture",
                  .route = "quick-capture",
                  .title = "",
                  .size = {420, 66},
                  .position = Position{390, 367},
                  .transparent = true,
                  .decorated = false,
                  .always_on_top = true,
                  .resizable = false,
                  .focused = true,
                  .outline_without_compositor = platform::RoundedInset{.inset = 6, .radius = 16},
              }));
    // A new window is created already sized, placed and visible, so only the focus call follows; a
    // kept window needs four steps instead.
    EXPECT_EQ(fake_.shell.calls, (Calls{"create quick-capture", "quick-capture focus"}));
    EXPECT_EQ(previous_app(), (PreviousApp{"org.example.Editor", editor_pid}));

    close_quick_capture(app_);
    ASSERT_NE(window(), nullptr);
    EXPECT_FALSE(window()->shown());
    EXPECT_EQ(fake_.workspace.activated, std::vector<std::int32_t>{editor_pid});
    EXPECT_EQ(previous_app(), std::nullopt);
}

// Focus must return to the application the user came from, so a second show with the program's own
// window in front must not overwrite the record.
TEST_F(QuickCaptureTest, SecondShowSnapsBackAndMovesButKeepsTheFirstApplication) {
    show_quick_capture_window(app_);
    ASSERT_TRUE(resize_quick_capture(app_, 420, 98));
    own_window_in_front();
    // Fractions end up rounded down, also below zero: 100.9 - 210 = -109.1 becomes -110, and 50.2
    // - 33 = 17.2 becomes 17.
    fake_.workspace.cursor = Position{100.9, 50.2};
    fake_.shell.calls.clear();

    show_quick_capture_window(app_);

    EXPECT_EQ(fake_.shell.calls,
              (Calls{"quick-capture set_inner_size 420x66", "quick-capture set_position -110,17",
                     "quick-capture show", "quick-capture focus"}));
    EXPECT_EQ(previous_app(), (PreviousApp{"org.example.Editor", editor_pid}));
}

TEST_F(QuickCaptureTest, StepsOfASecondShowRunEvenWhenOneFails) {
    show_quick_capture_window(app_);
    fake_.shell.failures = {{"set_inner_size", "x"}, {"set_position", "x"}, {"show", "x"}};
    fake_.shell.calls.clear();
    show_quick_capture_window(app_);
    // Failed calls are recorded too: three refused steps and the focus make four, so no failure
    // cuts the sequence short.
    EXPECT_EQ(fake_.shell.calls.size(), 4u);
    EXPECT_EQ(fake_.shell.calls.back(), "quick-capture focus");
}

TEST_F(QuickCaptureTest, OwnApplicationInFrontIsNotRemembered) {
    own_window_in_front();
    show_quick_capture_window(app_);
    EXPECT_EQ(previous_app(), std::nullopt);
    close_quick_capture(app_);
    EXPECT_TRUE(fake_.workspace.activated.empty());
}

// An application without an identifier, or none in front at all, gives nothing to record; the
// older record stays rather than being cleared.
TEST_F(QuickCaptureTest, FrontmostWithoutIdentifierKeepsTheEarlierRecord) {
    focus_.previous_app = PreviousApp{"org.example.Older", 7};
    fake_.workspace.frontmost = RunningApplication{std::nullopt, 99};
    show_quick_capture_window(app_);
    EXPECT_EQ(previous_app(), (PreviousApp{"org.example.Older", 7}));
    fake_.workspace.frontmost = std::nullopt;
    show_quick_capture_window(app_);
    EXPECT_EQ(previous_app(), (PreviousApp{"org.example.Older", 7}));
}

// The second request (the page asks again as it loses the focus) must not hide, and so
// reload, the page again, nor hand the focus back twice.
TEST_F(QuickCaptureTest, ClosingTwiceHidesAndActivatesOnce) {
    show_quick_capture_window(app_);
    close_quick_capture(app_);
    EXPECT_EQ(fake_.shell.calls.back(), "quick-capture hide");
    fake_.shell.calls.clear();
    close_quick_capture(app_);
    EXPECT_TRUE(fake_.shell.calls.empty());
    EXPECT_EQ(fake_.workspace.activated, std::vector<std::int32_t>{editor_pid});
}

// The window is kept on close: the next press brings the same one back at the new place,
// shown and focused, and remembers the application in front then.
TEST_F(QuickCaptureTest, AClosedWindowComesBackOnTheNextPress) {
    show_quick_capture_window(app_);
    close_quick_capture(app_);
    fake_.workspace.frontmost = RunningApplication{"org.example.Mail", 77};
    fake_.workspace.cursor = Position{1000, 700};
    fake_.shell.calls.clear();

    show_quick_capture_window(app_);

    // Size and place are set while the window is still hidden, so it does not flash up at its old
    // spot. 1000 - 210 = 790 and 700 - 33 = 667.
    EXPECT_EQ(fake_.shell.calls,
              (Calls{"quick-capture set_inner_size 420x66", "quick-capture set_position 790,667",
                     "quick-capture show", "quick-capture focus"}));
    EXPECT_TRUE(window()->shown());
    EXPECT_EQ(previous_app(), (PreviousApp{"org.example.Mail", 77}));
}

// Made once start-up has settled: hidden, at its size, nothing focused or remembered; the first
// press then does what every later press does, and a close after it hands the focus back.
TEST_F(QuickCaptureTest, ACardMadeAheadIsHiddenUntilThePressShowsIt) {
    prepare_quick_capture_window(app_);

    ASSERT_NE(window(), nullptr);
    EXPECT_FALSE(window()->shown());
    EXPECT_TRUE(window()->properties().hidden);
    EXPECT_EQ(window()->size(), (Size{420, 66}));
    // Creation is the single call: a focus here would take the keyboard from whatever the user is
    // doing, and a record would name the application in front at start-up rather than at the
    // press.
    EXPECT_EQ(fake_.shell.calls, (Calls{"create quick-capture"}));
    EXPECT_EQ(previous_app(), std::nullopt);

    fake_.shell.calls.clear();
    show_quick_capture_window(app_);
    EXPECT_EQ(fake_.shell.calls,
              (Calls{"quick-capture set_inner_size 420x66", "quick-capture set_position 390,367",
                     "quick-capture show", "quick-capture focus"}));
    EXPECT_TRUE(window()->shown());
    EXPECT_EQ(previous_app(), (PreviousApp{"org.example.Editor", editor_pid}));
    close_quick_capture(app_);
    EXPECT_EQ(fake_.workspace.activated, std::vector<std::int32_t>{editor_pid});
}

// A press that came before the card was ready ahead made it: it is neither made again nor
// hidden from under the user. One that could not be made ahead is made by the press.
TEST_F(QuickCaptureTest, MakingTheCardAheadLeavesAnyCardAloneAndAFailureToThePress) {
    show_quick_capture_window(app_);
    fake_.shell.calls.clear();
    prepare_quick_capture_window(app_);
    EXPECT_TRUE(fake_.shell.calls.empty());
    EXPECT_TRUE(window()->shown());
    // A closed card also counts as existing: the hide stays the last call, so making ahead neither
    // creates nor shows anything.
    close_quick_capture(app_);
    prepare_quick_capture_window(app_);
    EXPECT_EQ(fake_.shell.calls.back(), "quick-capture hide");

    // A backend of its own is needed here, since fake_ already has a window and creation would not
    // be tried.
    platform::fake::FakeBackend other;
    App app{other.shell, other.global_shortcuts, other.workspace, other.opener, make_app_state()};
    other.shell.failures["create"] = "no display";
    testing::internal::CaptureStderr();
    prepare_quick_capture_window(app);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Failed to create quick capture window: no display\n");
    other.shell.failures.clear();
    show_quick_capture_window(app);
    ASSERT_NE(other.shell.fake_window(quick_capture_label), nullptr);
    EXPECT_TRUE(other.shell.fake_window(quick_capture_label)->shown());
}

// The record alone decides whether the focus is handed back, so a window that was never created
// does not block it.
TEST_F(QuickCaptureTest, CloseWithARecordButNoWindowStillActivates) {
    focus_.previous_app = PreviousApp{"org.example.Editor", editor_pid};
    close_quick_capture(app_);
    EXPECT_EQ(fake_.workspace.activated, std::vector<std::int32_t>{editor_pid});
}

TEST_F(QuickCaptureTest, ApplicationThatQuitIsNotActivated) {
    show_quick_capture_window(app_);
    // The process disappears between show and close; the record is still cleared, so the stale pid
    // is not tried later.
    fake_.workspace.running.clear();
    close_quick_capture(app_);
    EXPECT_TRUE(fake_.workspace.activated.empty());
    EXPECT_EQ(previous_app(), std::nullopt);
}

TEST_F(QuickCaptureTest, ResizeSetsExactlyTheGivenSize) {
    show_quick_capture_window(app_);
    EXPECT_TRUE(resize_quick_capture(app_, 300.5, 120));
    EXPECT_EQ(window()->size(), (Size{300.5, 120}));
    EXPECT_EQ(window()->position(), (Position{390, 367}));

    fake_.shell.failures["set_inner_size"] = "the window is gone";
    EXPECT_EQ(resize_quick_capture(app_, 10, 10).error(),
              (Error{ErrorKind::desktop, "the window is gone"}));
}

TEST_F(QuickCaptureTest, ResizeWithoutAWindowDoesNothing) {
    EXPECT_TRUE(resize_quick_capture(app_, 300, 120));
    EXPECT_TRUE(fake_.shell.calls.empty());
}

// A page's numbers never size the window past its screen, whatever they are.
TEST_F(QuickCaptureTest, ResizeRefusesSizesBeyondTheWorkArea) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    fake_.shell.work_area = platform::Rect{{0, 30}, {1920, 1050}};
    // The first failing check gives the message. -inf is called not finite rather than too small,
    // and 3e9 meets the fixed limit before the work area, while 5952 passes that limit and fails
    // against a height of 1050. 0.999 and 1921 lie just outside their bounds.
    const std::vector<std::pair<Size, std::string>> refused{
        {{nan, 100}, "window size must be a finite number of pixels"},
        {{420, -inf}, "window size must be a finite number of pixels"},
        {{0, 100}, "window size must be at least 1 x 1 pixels"},
        {{420, -5}, "window size must be at least 1 x 1 pixels"},
        {{1e-300, 66}, "window size must be at least 1 x 1 pixels"},
        {{420, 0.999}, "window size must be at least 1 x 1 pixels"},
        {{1e308, 1e308}, "window size must be at most 32767 x 32767 pixels"},
        {{3e9, 100}, "window size must be at most 32767 x 32767 pixels"},
        {{1e9, 1e9}, "window size must be at most 32767 x 32767 pixels"},
        {{420, 5952},
         "window size 420 x 5952 is larger than the work area of its screen (1920 x "
         "1050)"},
        {{1921, 66},
         "window size 1921 x 66 is larger than the work area of its screen (1920 x "
         "1050)"},
    };
    // Without a window the numbers are judged all the same.
    EXPECT_EQ(resize_quick_capture(app_, nan, 1).error(),
              (Error{ErrorKind::invalid_argument, refused[0].second}));
    show_quick_capture_window(app_);
    fake_.shell.calls.clear();
    for (const auto& [size, error] : refused) {
        EXPECT_EQ(resize_quick_capture(app_, size.width, size.height).error(),
                  (Error{ErrorKind::invalid_argument, error}));
    }
    EXPECT_TRUE(fake_.shell.calls.empty());
    EXPECT_EQ(window()->size(), (Size{420, 66}));
}

TEST_F(QuickCaptureTest, ACardGrownAtTheScreensEdgeMovesBackInside) {
    fake_.shell.work_area = platform::Rect{{0, 30}, {1920, 1050}};
    // Centring alone would put the window at 1690, 1027 and so past both the right and the bottom
    // edge.
    fake_.workspace.cursor = Position{1900, 1060};  // bottom-right corner, above the panel
    show_quick_capture_window(app_);
    fake_.shell.calls.clear();

    // Exactly the work area is allowed; the window then fills it.
    ASSERT_TRUE(resize_quick_capture(app_, 1920, 1050));
    EXPECT_EQ(window()->position(), (Position{0, 30}));

    ASSERT_TRUE(resize_quick_capture(app_, 420, 400));
    EXPECT_EQ(window()->size(), (Size{420, 400}));
    EXPECT_EQ(window()->position(), (Position{0, 30}));  // inside already: not moved
    fake_.shell.calls.clear();
    ASSERT_TRUE(window()->set_position({1700, 900}));
    ASSERT_TRUE(resize_quick_capture(app_, 420, 400));
    // The area ends at 1920 across and 30 + 1050 = 1080 down, so the corner moves to 1920 - 420 =
    // 1500 and 1080 - 400 = 680.
    EXPECT_EQ(window()->position(), (Position{1500, 680}));
    // The move depends on the new size, so it comes after the resize; the first call is the test's
    // own.
    EXPECT_EQ(fake_.shell.calls,
              (Calls{"quick-capture set_position 1700,900", "quick-capture set_inner_size 420x400",
                     "quick-capture set_position 1500,680"}));
}

TEST_F(QuickCaptureTest, UnreadableCursorPlacesTheWindowAroundTheFallback) {
    fake_.workspace.cursor = std::nullopt;
    show_quick_capture_window(app_);
    // The same centring around a fallback point of 100, 100: 100 - 210 = -110 and 100 - 33 = 67.
    EXPECT_EQ(window()->position(), (Position{-110, 67}));
}

TEST_F(QuickCaptureTest, FailedCreationIsReportedAndKeepsTheRecord) {
    fake_.shell.failures["create"] = "no display";
    testing::internal::CaptureStderr();
    show_quick_capture_window(app_);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Failed to create quick capture window: no display\n");
    EXPECT_EQ(window(), nullptr);
    // The application in front is recorded even though no window came up, so a later close can
    // still give the focus back.
    EXPECT_EQ(previous_app(), (PreviousApp{"org.example.Editor", editor_pid}));
}

TEST_F(QuickCaptureTest, FocusFailureOnANewWindowIsIgnored) {
    fake_.shell.failures["focus"] = "refused";
    show_quick_capture_window(app_);
    EXPECT_NE(window(), nullptr);
}

}  // namespace
}  // namespace tavren
