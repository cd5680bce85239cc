// The page-to-host bridge: who may call, how a message is read, and where it goes. Every call
// that a web view receives passes through `Bridge::answer`, the one place that turns anything
// unexpected into an error text for the page.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "shell/app.hpp"
#include "shell/command_handler.hpp"
#include "shell/manifest.hpp"
#include "shell/plugin.hpp"

namespace tavren {

// Pages of this origin are the program's own; the bridge answers no other.
inline constexpr std::string_view app_origin = "tavren://localhost";

class Bridge {
  public:
    // `services` are the plug-ins and the shell's own services that answer
    // "plugin:<name>|<operation>" calls.
    Bridge(App& app, CommandHandler commands, const PermissionGrant& grant,
           std::vector<Plugin> services)
        : app_(app),
          commands_(std::move(commands)),
          grant_(grant),
          services_(std::move(services)) {}

    // Message: {"cmd": "<name>", "args": {...}} ("args" may be left out). nullopt (no answer at
    // all) for a page of another origin.
    std::optional<platform::BridgeReply> answer(const platform::BridgeCall& call);

  private:
    platform::BridgeReply route(const platform::BridgeCall& call);
    platform::BridgeReply call_service(const platform::BridgeCall& call, std::string_view target,
                                       const nlohmann::json& args);

    App& app_;
    CommandHandler commands_;
    const PermissionGrant& grant_;
    std::vector<Plugin> services_;
};

}  // namespace tavren
