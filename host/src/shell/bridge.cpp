/*
 * Takes a page's call through three stages: the origin check, the parsing and routing of the
 * message, and, for "plugin:" names, a permission check followed by the service's own handler.
 * Other names go to the program's command dispatcher. Values and errors both come back as JSON
 * text in a reply whose ok flag tells them apart.
 */
#include "shell/bridge.hpp"

#include <exception>
#include <string>

#include "shell/json_text.hpp"

namespace tavren {
namespace {

using json = nlohmann::json;

platform::BridgeReply resolved(const json& value) {
    return {.ok = true, .json = value.dump()};
}
platform::BridgeReply rejected(const json& value) {
    return {.ok = false, .json = value.dump()};
}

}  // namespace

std::optional<platform::BridgeReply> Bridge::answer(const platform::BridgeCall& call) {
    // Outside content must never reach native code: a page that is not ours gets no answer,
    // not even an error that would confirm the bridge exists.
    if (call.origin != app_origin)
        return std::nullopt;
    // Handlers may return an error or throw one; a thrown exception is turned into a rejection
    // here, so that it does not leave the bridge.
    try {
        return route(call);
    } catch (const std::exception& error) {
        return rejected(error.what());
    } catch (...) {
        return rejected("the command failed unexpectedly");
    }
}

platform::BridgeReply Bridge::route(const platform::BridgeCall& call) {
    // With exceptions off, malformed JSON parses to a discarded value, which is not an object, so
    // it gets the same rejection as a missing "cmd".
    const auto message = json::parse(with_lone_surrogates_replaced(call.body), nullptr,
                                     /*allow_exceptions=*/false);
    if (!message.is_object() || !message.contains("cmd") || !message["cmd"].is_string()) {
        return rejected("invalid bridge message: expected {\"cmd\": string, \"args\": object}");
    }
    const auto& name = message["cmd"].get_ref<const std::string&>();
    // Leaving "args" out gives an empty object, but an explicit null is kept as null and rejected
    // below.
    const json args = message.value("args", json::object());
    if (!args.is_object()) {
        return rejected("invalid arguments for command `" + name + "`: expected an object");
    }
    if (name.starts_with("plugin:"))
        return call_service(call, name, args);
    // The outer optional says whether the dispatcher handles the name, the inner result whether
    // the command succeeded.
    if (auto outcome = commands_(app_, name, args)) {
        return *outcome ? resolved(**outcome) : rejected(outcome->error().message);
    }
    return rejected("unknown command `" + name + "`");
}

platform::BridgeReply Bridge::call_service(const platform::BridgeCall& call,
                                           std::string_view target, const json& args) {
    // "plugin:<service>|<operation>"
    target.remove_prefix(std::string_view("plugin:").size());
    const auto bar = target.find('|');
    // Without a bar the whole target is the service and the operation is empty.
    // "plugin:opener|open_url" gives "opener" and "open_url", reported as "opener.open_url".
    const auto service = target.substr(0, bar);
    const auto operation = bar == target.npos ? std::string_view() : target.substr(bar + 1);
    const auto full_name = std::string(service) + "." + std::string(operation);
    // Checking the grant before the lookup means a window without permission gets the same reply
    // whether or not the service exists.
    if (!grant_.allows(call.window_label, service, operation)) {
        return rejected(full_name + " is not allowed in window \"" + call.window_label + "\"");
    }
    for (const auto& plugin : services_) {
        if (plugin.name != service)
            continue;
        if (auto command = plugin.commands.find(operation); command != plugin.commands.end()) {
            auto outcome = command->second(app_, args, call);
            return outcome ? resolved(*outcome) : rejected(outcome.error().message);
        }
    }
    return rejected(full_name + " is not available in this program");
}

}  // namespace tavren
