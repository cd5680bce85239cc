// In-memory backend for unit tests: it keeps what core code asked for, in order, and can be
// told to fail any request with a given text.
#pragma once

#include <map>
#include <set>

#include "platform/platform.hpp"

namespace tavren::platform::fake {

class FakeShell;

class FakeWindow final : public Window {
  public:
    FakeWindow(FakeShell& shell, WindowProperties properties);
    const std::string& label() const override { return properties_.label; }
    Result show() override;
    Result hide() override;
    bool shown() const override { return shown_; }
    Result focus() override;
    Result close() override;
    Result start_dragging() override;
    Result set_background(Colour colour) override;

    std::optional<Position> position() const override { return position_; }
    std::optional<Rect> work_area() const override;

    const WindowProperties& properties() const { return properties_; }
    Size size() const { return size_; }

  protected:
    Result apply_inner_size(Size size) override;
    Result apply_position(Position position) override;

  private:
    Result record(const std::string& operation, const std::string& detail = {});

    FakeShell& shell_;
    WindowProperties properties_;
    Size size_;
    std::optional<Position> position_;
    bool shown_;
};

class FakeShell final : public Shell {
  public:
    // Creates the configured windows, runs the setup step, then `while_running` in place of
    // an event loop, and returns.
    Result run(ShellConfig config) override;
    void quit() override { calls.push_back("quit"); }
    Window* window(std::string_view label) override;
    bool prefers_dark() const override { return dark_desktop; }
    FakeWindow* fake_window(std::string_view label);

    // Every request in order, e.g. "create quick-capture", "quick-capture set_inner_size
    // 300x120", "quick-capture hide", "quick-capture close".
    std::vector<std::string> calls;
    // A request whose name is a key here fails with that text: "create", "set_inner_size",
    // "set_position", "show", "hide", "focus", "close", "start_dragging", "run".
    std::map<std::string, std::string> failures;
    std::optional<ShellConfig> config;
    // The work area of the one monitor every window is on; nullopt: unknown, as on a desktop
    // that cannot tell.
    std::optional<Rect> work_area;
    // Whether the desktop asks for a dark look.
    bool dark_desktop = false;
    // What happens while the application runs: tests call the bridge, close windows, ...
    std::function<void(FakeShell&)> while_running;

  protected:
    // Reached only by requests that passed the shared checks, as on the desktop.
    std::expected<Window*, std::string> open_window(const WindowProperties& properties) override;

  private:
    friend class FakeWindow;
    std::map<std::string, std::unique_ptr<FakeWindow>, std::less<>> windows_;
};

class FakeGlobalShortcuts final : public GlobalShortcuts {
  public:
    Result unregister_all() override;
    Result register_shortcut(const Shortcut& shortcut, ShortcutHandler handler) override;
    // Delivers an event to the handler of a registered shortcut; false when none matches.
    bool trigger(const Shortcut& shortcut, ShortcutEvent event);
    ShortcutBinding binding() const override { return binding_state; }

    std::vector<std::pair<Shortcut, ShortcutHandler>> registered;
    ShortcutBinding binding_state;   // what binding() answers
    std::vector<std::string> calls;  // "unregister_all", "register Super+Alt+KeyN", ...
    std::optional<std::string> fail_unregister_all;
    std::optional<std::string> fail_register;
    // Shortcuts (as describe() names them) the desktop refuses, with its reason.
    std::map<std::string, std::string> refused;
};

class FakeWorkspace final : public Workspace {
  public:
    std::optional<RunningApplication> frontmost_application() override { return frontmost; }
    bool activate(std::int32_t pid, std::uint32_t time) override;
    std::optional<Position> cursor_position() override { return cursor; }

    std::optional<RunningApplication> frontmost;
    std::set<std::int32_t> running;       // pids that activate() finds
    std::vector<std::int32_t> activated;  // pids activated, in order
    std::optional<Position> cursor;
};

class FakeOpener final : public Opener {
  public:
    Result open_url(std::string_view url) override;
    std::vector<std::string> opened;
    std::optional<std::string> fail;
};

// All four together; tests keep the typed objects for inspection and hand core code the
// interfaces (see App's constructor).
struct FakeBackend {
    FakeShell shell;
    FakeGlobalShortcuts global_shortcuts;
    FakeWorkspace workspace;
    FakeOpener opener;
};

std::string describe(const Shortcut& shortcut);  // "Super+Alt+KeyN", for call logs

}  // namespace tavren::platform::fake
