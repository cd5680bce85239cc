// A plug-in of the application: a named service installed at start-up, which may put page
// scripts into every page and answer bridge calls named "plugin:<name>|<operation>" (each
// such call is checked against the window permission grant first).
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/app.hpp"
#include "shell/result.hpp"

namespace tavren {

using PluginCommand = std::function<Result<nlohmann::json>(App& app, const nlohmann::json& args,
                                                           const platform::BridgeCall& call)>;

struct Plugin {
    std::string name;
    // Site paths of embedded scripts put into every page, e.g. "/__tavren/external-links.js".
    std::vector<std::string> page_scripts;
    // Runs once while the application is built, in installation order.
    std::function<void(App&)> install;
    std::map<std::string, PluginCommand, std::less<>> commands;
};

}  // namespace tavren
