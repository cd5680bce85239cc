// The five host commands pages call through the bridge: one table, each entry decoding its
// named arguments exactly and calling a typed function.
#pragma once

#include <expected>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "shell/app.hpp"

namespace tavren {

// What the page's call settles with: resolved with the value, or rejected with the error value
// (a JSON string for every failure of these commands).
using CommandOutcome = std::expected<nlohmann::json, nlohmann::json>;

// A command dispatcher: nullopt when it does not handle the name.
using CommandHandler = std::function<std::optional<CommandOutcome>(App& app, std::string_view name,
                                                                   const nlohmann::json& args)>;

// nullopt when `name` is not one of the host commands. A missing or mistyped argument rejects
// the call with a text naming the argument and the command, and the command does not run.
std::optional<CommandOutcome> dispatch_command(App& app, std::string_view name,
                                               const nlohmann::json& args);

}  // namespace tavren
