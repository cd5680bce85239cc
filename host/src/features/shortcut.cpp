/*
 * Turns shortcut text into modifier flags and one key code, binds the result on the desktop and
 * reports how the binding stands. register_shortcut goes through bind_shortcut, which uses
 * parse_shortcut, and then records the text and any failure message in app.state().shortcut.
 * shortcut_status reads that record first and the desktop's live binding second. A press comes
 * back through the callback given at registration to on_shortcut_event, which shows the capture
 * window.
 */
#include "features/shortcut.hpp"

#include <glib.h>

#include <array>
#include <memory>
#include <utility>

#include "features/app_state.hpp"
#include "features/quick_capture.hpp"

namespace tavren {
namespace {

using OwnedUtf8 = std::unique_ptr<gchar, decltype(&g_free)>;

// The Unicode White_Space property. GLib's g_unichar_isspace leaves out U+000B and U+0085.
bool is_unicode_white_space(gunichar c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// `text` must be valid UTF-8.
std::string_view trim_white_space(std::string_view text) {
    // Both ends move by whole characters, not bytes, because white space such as U+3000 takes
    // three bytes in UTF-8. The result is a view into the caller's buffer, and text of nothing but
    // white space gives an empty view.
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin < end && is_unicode_white_space(g_utf8_get_char(begin))) {
        begin = g_utf8_next_char(begin);
    }
    while (end > begin) {
        const char* last = g_utf8_find_prev_char(begin, end);
        // Falling back to the first character keeps the loop finite: it either stops there or sets
        // end to begin.
        if (last == nullptr) {
            last = begin;
        }
        if (!is_unicode_white_space(g_utf8_get_char(last))) {
            break;
        }
        end = last;
    }
    return {begin, static_cast<size_t>(end - begin)};
}

// The length is passed along because a view need not end in a null byte. GLib allocates the
// result, which OwnedUtf8 frees once it has been copied into the returned string.
std::string lower_case(std::string_view text) {
    OwnedUtf8 lowered(g_utf8_strdown(text.data(), static_cast<gssize>(text.size())), g_free);
    return lowered.get();
}

std::string upper_case(std::string_view text) {
    OwnedUtf8 uppered(g_utf8_strup(text.data(), static_cast<gssize>(text.size())), g_free);
    return uppered.get();
}

// Applies a modifier name to the set; false when the name is not one.
bool add_modifier(std::string_view name, platform::Modifiers& modifiers) {
    struct Entry {
        std::string_view name;
        bool platform::Modifiers::* flag;
    };
    static constexpr std::array<Entry, 9> table{{
        {"cmd", &platform::Modifiers::command},
        {"command", &platform::Modifiers::command},
        {"meta", &platform::Modifiers::command},
        {"super", &platform::Modifiers::command},
        {"ctrl", &platform::Modifiers::control},
        {"control", &platform::Modifiers::control},
        {"alt", &platform::Modifiers::option},
        {"option", &platform::Modifiers::option},
        {"shift", &platform::Modifiers::shift},
    }};
    for (const auto& entry : table) {
        if (entry.name == name) {
            // Setting a flag twice changes nothing, so repeats and synonyms such as "cmd+super"
            // collapse into one modifier.
            modifiers.*entry.flag = true;
            return true;
        }
    }
    return false;
}

// The UI Events code of an upper-cased key name; empty when it names no key.
std::string key_code(std::string_view name) {
    // The size test comes first so that an empty name never has its first character read. "5"
    // gives "Digit5" and "N" gives "KeyN".
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return "Digit" + std::string(name);
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        return "Key" + std::string(name);
    }
    if (name == "SPACE") {
        return "Space";
    }
    if (name == "ENTER") {
        return "Enter";
    }
    if (name == "ESC" || name == "ESCAPE") {
        return "Escape";
    }
    return {};
}

}  // namespace

// Splits at each "+" and tries every piece as a modifier before trying it as a key. "Ctrl+Shift+n"
// sets control, then shift, and "n" is upper-cased to "N" and becomes "KeyN".
Result<platform::Shortcut> parse_shortcut(std::string_view text) {
    // Settings arrive as JSON and so are valid UTF-8; anything else is repaired rather than
    // handed to GLib's case mapping, which requires valid input.
    std::string valid(text);
    if (!g_utf8_validate(valid.data(), static_cast<gssize>(valid.size()), nullptr)) {
        // Invalid bytes become U+FFFD, so a piece holding one matches no name and is refused with
        // an error text that is itself valid UTF-8.
        OwnedUtf8 repaired(g_utf8_make_valid(valid.data(), static_cast<gssize>(valid.size())),
                           g_free);
        valid = repaired.get();
    }

    platform::Shortcut shortcut;
    bool has_key = false;
    // The pieces are views into valid, which must stay unchanged while the loop runs.
    std::string_view rest = valid;
    while (true) {
        const size_t plus = rest.find('+');
        // Without a further "+", plus is npos and substr takes all that remains, so the last piece
        // gets the same treatment before the loop ends.
        const std::string_view piece = rest.substr(0, plus);
        const std::string name = lower_case(trim_white_space(piece));
        if (!add_modifier(name, shortcut.modifiers)) {
            std::string code = key_code(upper_case(name));
            if (code.empty()) {
                return fail(ErrorKind::invalid_argument, "Unknown key: " + name);
            }
            shortcut.key = std::move(code);
            has_key = true;
        }
        if (plus == std::string_view::npos) {
            break;
        }
        // A trailing "+" leaves an empty rest, which the next round reads as an empty piece:
        // "Ctrl+" fails with "Unknown key: " and nothing after it.
        rest.remove_prefix(plus + 1);
    }
    // Reached with modifiers alone, such as "Ctrl+Shift".
    if (!has_key) {
        return fail(ErrorKind::invalid_argument, "No key specified in shortcut");
    }
    return shortcut;
}

namespace {

Result<> bind_shortcut(App& app, std::string_view text) {
    // Cleared before parsing: a text that fails leaves no stale shortcut behind.
    (void)app.global_shortcuts().unregister_all();
    auto shortcut = parse_shortcut(text);
    if (!shortcut) {
        return std::unexpected(shortcut.error());
    }
    // The callback holds app by reference, so app must outlive the registration.
    return from_desktop(app.global_shortcuts().register_shortcut(
        *shortcut, [&app](const platform::Shortcut& pressed, const platform::ShortcutEvent& event) {
            on_shortcut_event(app, pressed, event);
        }));
}

}  // namespace

Result<> register_shortcut(App& app, std::string_view text) {
    auto bound = bind_shortcut(app, text);
    // Written on success too, which clears the failure an earlier attempt left for
    // shortcut_status.
    app.state().shortcut = {std::string(text),
                            bound ? std::nullopt : std::optional(bound.error().message)};
    return bound;
}

ShortcutStatus shortcut_status(App& app) {
    const auto& last = app.state().shortcut;
    // A recorded failure answers at once, without asking the desktop. Otherwise the binding is
    // read anew on each call, since a pending one may have been decided meanwhile.
    if (last.failure)
        return {ShortcutStatus::State::failed, false, {}, *last.failure};
    const auto binding = app.global_shortcuts().binding();
    using Bound = platform::ShortcutBinding::State;
    const auto state = binding.state == Bound::bound     ? ShortcutStatus::State::active
                       : binding.state == Bound::pending ? ShortcutStatus::State::pending
                                                         : ShortcutStatus::State::failed;
    return {state, binding.decided_by_desktop, binding.trigger, binding.failure};
}

nlohmann::json shortcut_status_to_json(const ShortcutStatus& status) {
    // Indexed by the numeric value of State, so the order here must match the enum's declaration:
    // pending is 1 and picks "pending".
    static constexpr const char* states[] = {"active", "pending", "failed"};
    nlohmann::json out = {{"state", states[static_cast<int>(status.state)]},
                          {"desktop_decides", status.decided_by_desktop}};
    if (!status.trigger.empty())
        out["trigger"] = status.trigger;
    if (!status.failure.empty())
        out["error"] = status.failure;
    return out;
}

void on_shortcut_event(App& app, const platform::Shortcut&, const platform::ShortcutEvent& event) {
    if (event.state == platform::ShortcutState::pressed) {
        show_quick_capture_window(app);
    }
}

}  // namespace tavren
