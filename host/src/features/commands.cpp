/*
 * Turns a command name and its JSON arguments into a call of the matching feature function.
 * Dispatch looks the name up in a fixed table and runs its handler, which decodes the arguments it
 * needs, calls the feature and answers with JSON or an error. A bad argument ends the call before
 * the feature is touched. Handlers keep nothing between calls; they reach lasting state through
 * the App passed to them.
 */
#include "features/commands.hpp"

#include <array>
#include <chrono>
#include <string>

#include "features/app_state.hpp"
#include "features/appearance.hpp"
#include "features/quick_capture.hpp"
#include "features/settings.hpp"
#include "features/shortcut.hpp"

namespace tavren {
namespace {

using json = nlohmann::json;
using Decoded = Result<json>;

// Serves error texts only. Objects are the fall-through, so a kind added to the tests must come
// before the last return.
std::string json_type_name(const json& value) {
    if (value.is_number())
        return "a number";
    if (value.is_string())
        return "a string";
    if (value.is_boolean())
        return "a boolean";
    if (value.is_null())
        return "null";
    if (value.is_array())
        return "an array";
    return "an object";
}

std::string argument_error(std::string_view command, std::string_view name,
                           std::string_view problem) {
    return "invalid argument `" + std::string(name) + "` for command `" + std::string(command) +
           "`: " + std::string(problem);
}

// The named argument, checked with `fits`; the error text names argument and command.
template <class Fits>
Decoded argument(const json& args, std::string_view command, std::string_view name,
                 std::string_view expected, Fits fits) {
    // On a value that is not an object, find yields end(), so such arguments are reported as
    // missing too.
    auto found = args.find(name);
    if (found == args.end())
        return fail(ErrorKind::invalid_argument, argument_error(command, name, "missing"));
    // A string given as width to resize_quick_capture ends in "expected a number, found a string".
    if (!fits(*found)) {
        return fail(ErrorKind::invalid_argument,
                    argument_error(
                        command, name,
                        "expected " + std::string(expected) + ", found " + json_type_name(*found)));
    }
    // Returns a copy, so the decoded value does not depend on the lifetime of args.
    return *found;
}

Decoded string_argument(const json& args, std::string_view command, std::string_view name) {
    return argument(args, command, name, "a string", [](const json& v) { return v.is_string(); });
}

// Integers and fractions both pass; the caller converts either to double.
Decoded number_argument(const json& args, std::string_view command, std::string_view name) {
    return argument(args, command, name, "a number", [](const json& v) { return v.is_number(); });
}

// For features that succeed without a value: success becomes JSON null, and a failure keeps its
// own error.
CommandOutcome nothing_or_error(const Result<>& result) {
    if (!result)
        return std::unexpected(result.error());
    return json(nullptr);
}

// The settings, and beside them how their shortcut stands, which the stored file never holds.
CommandOutcome get_settings_command(App& app, const json&) {
    auto answer = settings_to_json(get_settings(app));
    answer["shortcut_status"] = shortcut_status_to_json(shortcut_status(app));
    return answer;
}

CommandOutcome save_settings_command(App& app, const json& args) {
    // The decoder itself is the check, so the rule for valid settings stays in one place. The
    // helper hands back JSON, which is why the value is decoded again below.
    auto settings =
        argument(args, "save_settings", "settings", "an object with a string member \"shortcut\"",
                 [](const json& v) { return settings_from_json(v).has_value(); });
    if (!settings)
        return std::unexpected(settings.error());
    // It fits, so it decodes; were the two ever to drift apart, the call is refused.
    const auto decoded = settings_from_json(*settings);
    if (!decoded) {
        return fail(ErrorKind::invalid_argument,
                    argument_error("save_settings", "settings", "not settings"));
    }
    return nothing_or_error(save_settings(app, *decoded));
}

CommandOutcome capture_memory_command(App& app, const json& args) {
    auto content = string_argument(args, "capture_memory", "content");
    if (!content)
        return std::unexpected(content.error());
    // This reference points into content, which must stay alive until the append is done.
    const auto& text = content->get_ref<const std::string&>();
    // Printed before the append, so the line appears on standard output even when keeping the
    // capture fails.
    capture_memory(text);
    // Only a capture that is on the disk is a saved one; otherwise the page keeps the text and
    // shows the reason after its own "Not saved:", so the reason comes bare.
    if (auto kept = app.state().captures.append(text, std::chrono::system_clock::now()); !kept)
        return std::unexpected(kept.error());
    return json(nullptr);
}

CommandOutcome resize_quick_capture_command(App& app, const json& args) {
    auto width = number_argument(args, "resize_quick_capture", "width");
    if (!width)
        return std::unexpected(width.error());
    auto height = number_argument(args, "resize_quick_capture", "height");
    if (!height)
        return std::unexpected(height.error());
    return nothing_or_error(resize_quick_capture(app, width->get<double>(), height->get<double>()));
}

CommandOutcome close_quick_capture_command(App& app, const json&) {
    close_quick_capture(app);
    return json(nullptr);
}

CommandOutcome set_theme_command(App& app, const json& args) {
    auto theme = string_argument(args, "set_theme", "theme");
    if (!theme)
        return std::unexpected(theme.error());
    return nothing_or_error(set_theme(app, theme->get_ref<const std::string&>()));
}

struct CommandEntry {
    std::string_view name;
    CommandOutcome (*run)(App&, const json&);
};

// Raise the count with each new entry: too small does not compile, too large leaves an entry with
// an empty name and a null function.
constexpr std::array<CommandEntry, 6> command_table{{
    {"get_settings", get_settings_command},
    {"save_settings", save_settings_command},
    {"capture_memory", capture_memory_command},
    {"resize_quick_capture", resize_quick_capture_command},
    {"close_quick_capture", close_quick_capture_command},
    {"set_theme", set_theme_command},
}};

}  // namespace

// Names must match exactly, letter case included. The outer optional says whether the command
// exists, the outcome inside whether it succeeded, so an unknown name stays distinct from a failed
// command.
std::optional<CommandOutcome> dispatch_command(App& app, std::string_view name, const json& args) {
    for (const auto& entry : command_table) {
        if (entry.name == name)
            return entry.run(app, args);
    }
    return std::nullopt;
}

}  // namespace tavren
