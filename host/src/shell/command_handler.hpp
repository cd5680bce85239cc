// How the bridge hands a page's command call to the program's dispatcher.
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

}  // namespace tavren
