// How the bridge hands a page's command call to the program's dispatcher.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "shell/app.hpp"
#include "shell/result.hpp"

namespace tavren {

// What the page's call settles with: resolved with the value, or rejected with the error's
// message as a JSON string.
using CommandOutcome = Result<nlohmann::json>;

// A command dispatcher: nullopt when it does not handle the name.
using CommandHandler = std::function<std::optional<CommandOutcome>(App& app, std::string_view name,
                                                                   const nlohmann::json& args)>;

}  // namespace tavren
