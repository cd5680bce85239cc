/*
 * Checks how a stored shortcut setting is spelled as an XDG trigger. Each setting goes through
 * parse_shortcut first, so a case stops early if its text does not parse, and the trigger made
 * from the result is then compared.
 */
#include "platform/portal_trigger.hpp"

#include <gtest/gtest.h>

#include "features/shortcut.hpp"

namespace tavren {
namespace {

struct Case {
    const char* name;
    const char* setting;  // as settings.json holds it
    const char* trigger;
};

class PortalTrigger : public testing::TestWithParam<Case> {};

TEST_P(PortalTrigger, NamesTheStoredShortcutInTheXdgForm) {
    const auto shortcut = parse_shortcut(GetParam().setting);
    ASSERT_TRUE(shortcut) << shortcut.error().message;
    EXPECT_EQ(platform::portal_trigger(*shortcut), GetParam().trigger);
}

// The order of modifiers in the setting is not kept: Shift+Control+Option+Command+K comes out as
// LOGO+CTRL+ALT+SHIFT+k. Letters turn lower case, while Enter becomes Return and Escape keeps its
// capital. cmd and alt are accepted for Command and Option.
INSTANTIATE_TEST_SUITE_P(Settings, PortalTrigger,
                         testing::Values(Case{"default", "Command+Option+N", "LOGO+ALT+n"},
                                         Case{"every_modifier", "Shift+Control+Option+Command+K",
                                              "LOGO+CTRL+ALT+SHIFT+k"},
                                         Case{"digit", "Control+5", "CTRL+5"},
                                         Case{"space", "Option+Space", "ALT+space"},
                                         Case{"enter", "Command+Enter", "LOGO+Return"},
                                         Case{"escape", "Control+Shift+Escape",
                                              "CTRL+SHIFT+Escape"},
                                         Case{"lower_case_setting", "cmd+alt+n", "LOGO+ALT+n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavren
