// The five host commands pages call through the bridge: one table, each entry decoding its
// named arguments exactly and calling a typed function.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "shell/command_handler.hpp"

namespace tavren {

// nullopt when `name` is not one of the host commands. A missing or mistyped argument rejects
// the call with a text naming the argument and the command, and the command does not run.
std::optional<CommandOutcome> dispatch_command(App& app, std::string_view name,
                                               const nlohmann::json& args);

}  // namespace tavren
