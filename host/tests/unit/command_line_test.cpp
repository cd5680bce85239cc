/*
 * Runs answer_command_line over a table of argument lists and compares its status and what it
 * prints on two string streams. It either answers, giving an exit status, or gives no status,
 * which means the program should start. Answers go to standard output with status 0, and misuse
 * goes to standard error with status 2 and the usage text.
 */
#include "shell/command_line.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace tavren {
namespace {

struct Case {
    const char* name;
    std::vector<std::string_view> arguments;
    // nullopt means start the program.
    std::optional<int> status;
    std::string_view out_has;  // empty: nothing on standard output
    std::string_view err_has;  // empty: nothing on standard error
};

class CommandLine : public testing::TestWithParam<Case> {};

TEST_P(CommandLine, AnswersOrStarts) {
    const auto& c = GetParam();
    std::ostringstream out, err;
    EXPECT_EQ(answer_command_line(c.arguments, manifest().identity, out, err), c.status);
    // Searching for an empty string always succeeds, so silence needs its own equality check.
    if (c.out_has.empty()) {
        EXPECT_EQ(out.str(), "");
    } else {
        EXPECT_NE(out.str().find(c.out_has), std::string::npos) << out.str();
    }
    if (c.err_has.empty()) {
        EXPECT_EQ(err.str(), "");
    } else {
        EXPECT_NE(err.str().find(c.err_has), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("Usage: tavren"), std::string::npos) << err.str();
    }
}

// An unknown option is reported ahead of the one-option limit: "--help -x" complains about '-x'.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(Case{"none", {}, std::nullopt, "", ""},
                    Case{"help", {"--help"}, 0, "Usage: tavren [--help | --version]", ""},
                    Case{
                        "short_help", {"-h"}, 0, "Your personal timeline and memory assistant", ""},
                    Case{"version", {"--version"}, 0, "Tavren 0.1.0\n", ""},
                    Case{"unknown_option", {"--verbose"}, 2, "", "unknown option '--verbose'"},
                    Case{"argument", {"notes.txt"}, 2, "", "unexpected argument 'notes.txt'"},
                    Case{"two_options", {"--version", "--help"}, 2, "", "one option at a time"},
                    Case{"option_then_unknown", {"--help", "-x"}, 2, "", "unknown option '-x'"},
                    Case{"empty_argument", {""}, 2, "", "unexpected argument ''"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavren
