#include "platform/fake/fake_platform.hpp"

#include <gtest/gtest.h>

#include "app.hpp"
#include "focus_state.hpp"

namespace tavren::platform::fake {
namespace {

TEST(FakeShell, ClosedWindowIsNoLongerFound) {
    FakeShell shell;
    auto created = shell.create_window({.label = "quick-capture", .size = {420, 66}});
    ASSERT_TRUE(created);
    ASSERT_EQ(shell.window("quick-capture"), *created);
    ASSERT_TRUE((*created)->close());
    EXPECT_EQ(shell.window("quick-capture"), nullptr);
    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"create quick-capture", "quick-capture close"}));
}

TEST(FakeShell, RequestsFailWithTheConfiguredText) {
    FakeShell shell;
    shell.failures["set_inner_size"] = "no such size";
    auto window = *shell.create_window({.label = "w", .size = {10, 10}});
    EXPECT_EQ(window->set_inner_size({300, 120}), std::unexpected(std::string("no such size")));
    EXPECT_EQ(shell.fake_window("w")->size(), (Size{10, 10}));
    shell.failures["create"] = "refused";
    EXPECT_EQ(shell.create_window({.label = "x"}).error(), "refused");
}

TEST(App, ManagedStateIsSharedByReference) {
    FakeBackend fake;
    App app(fake.shell, fake.global_shortcuts, fake.workspace, fake.opener);
    auto& state = app.manage<FocusState>();
    EXPECT_FALSE(state.previous_app);
    app.state<FocusState>().previous_app = PreviousApp{"org.example", 42};
    EXPECT_EQ(state.previous_app->process_identifier, 42);
    EXPECT_THROW(app.manage<FocusState>(), std::logic_error);
}

}  // namespace
}  // namespace tavren::platform::fake
