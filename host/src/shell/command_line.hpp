// The command line: Tavren takes no arguments to run, only the two that every installed program
// answers (--help, --version). Anything else is a mistake the user should hear about at once,
// rather than a window that opens as if nothing had been said.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

#include "shell/manifest.hpp"

namespace tavren {

// Exit status for a command line that cannot be understood, as getopt-style programs use.
inline constexpr int usage_exit_status = 2;

// Answers --help and --version on `out`, and anything else on `err` with the usage; returns the
// exit status then. Returns nothing when there are no arguments and the program should start.
std::optional<int> answer_command_line(std::span<const std::string_view> arguments,
                                       const Identity& identity, std::ostream& out,
                                       std::ostream& err);

}  // namespace tavren
