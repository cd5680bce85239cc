/*
 * Checks the in-memory shell that other tests rely on, and the limits applied to every window
 * request before a backend sees it. The fake keeps windows by label, records each request it
 * receives in `calls`, and fails an operation when `failures` holds a text for it. An empty call
 * list is thus the proof that a bad request was stopped early.
 */
#include "platform/fake/fake_platform.hpp"

#include <gtest/gtest.h>

#include <limits>
namespace tavren::platform::fake {
namespace {

TEST(FakeShell, ClosedWindowIsNoLongerFound) {
    FakeShell shell;
    auto created = shell.create_window({.label = "quick-capture", .size = {420, 66}});
    ASSERT_TRUE(created);
    // Lookup by label gives the very pointer that create_window returned.
    ASSERT_EQ(shell.window("quick-capture"), *created);
    ASSERT_TRUE((*created)->close());
    EXPECT_EQ(shell.window("quick-capture"), nullptr);
    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"create quick-capture", "quick-capture close"}));
}

TEST(FakeShell, RequestsFailWithTheConfiguredText) {
    FakeShell shell;
    // Keyed by operation name. Creation is not affected by this entry, so the window below can
    // still be made.
    shell.failures["set_inner_size"] = "no such size";
    auto window = *shell.create_window({.label = "w", .size = {10, 10}});
    EXPECT_EQ(window->set_inner_size({300, 120}), std::unexpected(std::string("no such size")));
    // A failed request leaves the old size in place.
    EXPECT_EQ(shell.fake_window("w")->size(), (Size{10, 10}));
    shell.failures["create"] = "refused";
    EXPECT_EQ(shell.create_window({.label = "x", .size = {10, 10}}).error(), "refused");
}

// The checks live above the backends: the in-memory one refuses what the desktop one refuses,
// and a refused request never reaches a backend (no call is recorded).
TEST(Shell, RefusesWhatNoBackendCanHonour) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Finiteness is tested first, so minus infinity is reported as not finite rather than too
    // small. The lower limit is a whole pixel: 0.5 is refused although it is positive.
    const std::vector<std::pair<Size, std::string>> bad_sizes{
        {{0, 10}, "window size must be at least 1 x 1 pixels"},
        {{10, -1}, "window size must be at least 1 x 1 pixels"},
        {{0.5, 10}, "window size must be at least 1 x 1 pixels"},
        {{nan, 10}, "window size must be a finite number of pixels"},
        {{10, inf}, "window size must be a finite number of pixels"},
        {{-inf, 10}, "window size must be a finite number of pixels"},
        {{1e9, 1e9}, "window size must be at most 32767 x 32767 pixels"},
        {{3e9, 10}, "window size must be at most 32767 x 32767 pixels"},
        {{10, 1e308}, "window size must be at most 32767 x 32767 pixels"},
    };
    FakeShell shell;
    auto* window = *shell.create_window({.label = "w", .size = {10, 10}});
    shell.calls.clear();
    for (const auto& [size, error] : bad_sizes) {
        EXPECT_EQ(window->set_inner_size(size).error(), error) << size.width << "x" << size.height;
        EXPECT_EQ(shell.create_window({.label = "new", .size = size}).error(), error);
        // The minimum size follows the same rules as the size itself, with "minimum " put before
        // the message.
        EXPECT_EQ(shell.create_window({.label = "new", .size = {1, 1}, .min_size = size}).error(),
                  "minimum " + error);
    }
    // Positions may be negative, but -40000 lies beyond the limit.
    for (const Position position : {Position{nan, 0}, Position{0, inf}, Position{-40000, 0}}) {
        EXPECT_FALSE(window->set_position(position));
        EXPECT_FALSE(shell.create_window({.label = "new", .size = {1, 1}, .position = position}));
    }
    // Labels are unique among open windows, and the existing window is left alone.
    EXPECT_EQ(shell.create_window({.label = "w", .size = {10, 10}}).error(),
              "a window labelled \"w\" already exists");
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_EQ(shell.fake_window("w")->size(), (Size{10, 10}));

    // The edges themselves are fine.
    EXPECT_TRUE(window->set_inner_size({1, max_window_extent}));
    // The limit holds in both directions, so the negative edge is accepted too.
    EXPECT_TRUE(window->set_position({-max_window_extent, max_window_extent}));
}

}  // namespace
}  // namespace tavren::platform::fake
