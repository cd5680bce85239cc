/*
 * Requests to windows, shell, shortcuts and opener are logged first and then checked against the
 * failures a test has planted, so a refused request still shows up in the log. Windows write to
 * their shell's log and read its failure table through a reference, and their own state changes
 * only once the request has succeeded. The shell owns the windows by label, and closing one
 * removes it from that map.
 */
#include "platform/fake/fake_platform.hpp"

#include <sstream>

namespace tavren::platform::fake {
namespace {

std::string pair_text(double first, const char* separator, double second) {
    // A stream drops trailing zeros, so 300.0 and 120.0 with "x" give "300x120"; std::to_string
    // would give "300.000000x120.000000".
    std::ostringstream text;
    text << first << separator << second;
    return text.str();
}

}  // namespace

// The modifier order is fixed, because the text also serves as the lookup key in `refused`:
// command and option with KeyN always give "Super+Alt+KeyN".
std::string describe(const Shortcut& shortcut) {
    std::string text;
    if (shortcut.modifiers.command)
        text += "Super+";
    if (shortcut.modifiers.control)
        text += "Control+";
    if (shortcut.modifiers.option)
        text += "Alt+";
    if (shortcut.modifiers.shift)
        text += "Shift+";
    return text + shortcut.key;
}

// The argument has been moved from once properties_ is set, so the later initialisers read the
// member; properties_ must stay declared before them.
FakeWindow::FakeWindow(FakeShell& shell, WindowProperties properties)
    : shell_(shell),
      properties_(std::move(properties)),
      size_(properties_.size),
      position_(properties_.position),
      shown_(!properties_.hidden) {}

Result FakeWindow::record(const std::string& operation, const std::string& detail) {
    shell_.calls.push_back(properties_.label + " " + operation +
                           (detail.empty() ? "" : " " + detail));
    // The key is the operation without the label, so one entry fails that operation on every
    // window of the shell.
    if (auto failure = shell_.failures.find(operation); failure != shell_.failures.end()) {
        return std::unexpected(failure->second);
    }
    return {};
}

Result FakeWindow::apply_inner_size(Size size) {
    auto result = record("set_inner_size", pair_text(size.width, "x", size.height));
    if (result)
        size_ = size;
    return result;
}

Result FakeWindow::apply_position(Position position) {
    auto result = record("set_position", pair_text(position.x, ",", position.y));
    if (result)
        position_ = position;
    return result;
}

std::optional<Rect> FakeWindow::work_area() const {
    return shell_.work_area;
}

Result FakeWindow::show() {
    auto result = record("show");
    if (result)
        shown_ = true;
    return result;
}
Result FakeWindow::hide() {
    auto result = record("hide");
    if (result)
        shown_ = false;
    return result;
}
Result FakeWindow::focus() {
    return record("focus");
}
Result FakeWindow::start_dragging() {
    return record("start_dragging");
}

Result FakeWindow::set_background(Colour colour) {
    return record("set_background", std::to_string(colour.red) + "," +
                                        std::to_string(colour.green) + "," +
                                        std::to_string(colour.blue));
}

Result FakeWindow::close() {
    auto result = record("close");
    if (!result)
        return result;
    auto& shell = shell_;
    // A copy, since the erase below destroys the window together with its properties_, and the
    // callback still needs the label.
    const auto label = properties_.label;
    shell.windows_.erase(label);  // destroys *this
    // Called after the erase, so a callback that looks the label up finds no window.
    if (shell.config && shell.config->window_closed)
        shell.config->window_closed(label);
    return {};
}

Result FakeShell::run(ShellConfig run_config) {
    calls.push_back("run");
    if (auto failure = failures.find("run"); failure != failures.end()) {
        return std::unexpected(failure->second);
    }
    // Stored before anything is created, because close() reads window_closed from here; a planted
    // "run" failure leaves the previous config in place.
    config = std::move(run_config);
    for (const auto& properties : config->windows) {
        if (auto created = create_window(properties); !created)
            return std::unexpected(created.error());
    }
    // Setup comes after the windows, so it can find them by label; a window that fails to be
    // created ends the run before this step.
    if (config->setup) {
        if (auto done = config->setup(); !done)
            return done;
    }
    if (while_running)
        while_running(*this);
    return {};
}

std::expected<Window*, std::string> FakeShell::open_window(const WindowProperties& properties) {
    calls.push_back("create " + properties.label);
    if (auto failure = failures.find("create"); failure != failures.end()) {
        return std::unexpected(failure->second);
    }
    auto& slot = windows_[properties.label];
    // A window already stored under this label would be destroyed here, and pointers to it with
    // it.
    slot = std::make_unique<FakeWindow>(*this, properties);
    return slot.get();
}

Window* FakeShell::window(std::string_view label) {
    return fake_window(label);
}

FakeWindow* FakeShell::fake_window(std::string_view label) {
    auto found = windows_.find(label);
    return found == windows_.end() ? nullptr : found->second.get();
}

Result FakeGlobalShortcuts::unregister_all() {
    calls.push_back("unregister_all");
    if (fail_unregister_all)
        return std::unexpected(*fail_unregister_all);
    registered.clear();
    return {};
}

Result FakeGlobalShortcuts::register_shortcut(const Shortcut& shortcut, ShortcutHandler handler) {
    calls.push_back("register " + describe(shortcut));
    if (fail_register)
        return std::unexpected(*fail_register);
    // Checked only when no blanket fail_register is set; a refused shortcut never enters
    // `registered`.
    if (auto refusal = refused.find(describe(shortcut)); refusal != refused.end())
        return std::unexpected(refusal->second);
    registered.emplace_back(shortcut, std::move(handler));
    return {};
}

bool FakeGlobalShortcuts::trigger(const Shortcut& shortcut, ShortcutEvent event) {
    // The first match wins: registering an equal shortcut twice keeps both entries, but only the
    // earlier handler runs.
    for (auto& [registered_shortcut, handler] : registered) {
        if (registered_shortcut == shortcut) {
            handler(shortcut, event);
            return true;
        }
    }
    return false;
}

bool FakeWorkspace::activate(std::int32_t pid, std::uint32_t) {
    // Only pids the test listed as running can be activated, and a miss leaves no trace in
    // `activated`.
    if (!running.contains(pid))
        return false;
    activated.push_back(pid);
    return true;
}

Result FakeOpener::open_url(std::string_view url) {
    opened.emplace_back(url);
    if (fail)
        return std::unexpected(*fail);
    return {};
}

}  // namespace tavren::platform::fake
