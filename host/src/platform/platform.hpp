// The desktop seam. Core code (host/src/*) reaches windows, global shortcuts, the window
// manager and the system opener only through these interfaces, so it compiles without any GUI
// header and runs in unit tests on the in-memory backend (fake/). The Linux backend lives in
// gtk/; another desktop would be one more folder beside it.
//
// Threading: every call is made on the main thread, from the event loop's handling.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavren::platform {

// Logical pixels (device-independent), origin at the top-left of the primary screen.
struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

struct Position {
    double x = 0;
    double y = 0;
    bool operator==(const Position&) const = default;
};

struct Rect {
    Position origin;
    Size size;
    bool operator==(const Rect&) const = default;
};

// Failure of a platform request, as a text a page or a diagnostic line can show.
using Result = std::expected<void, std::string>;

// The largest width, height or coordinate a window may have, in logical pixels: X11 and GTK
// keep window geometry in 16-bit fields, and every value below it converts to int exactly.
inline constexpr double max_window_extent = 32767;

// A rectangle with rounded corners, `inset` from every edge of a window.
struct RoundedInset {
    double inset = 0;
    double radius = 0;
    bool operator==(const RoundedInset&) const = default;
};

// An opaque colour, one byte a channel.
struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Colour&) const = default;
};

struct WindowProperties {
    std::string label;  // unique among open windows, e.g. "main", "quick-capture"
    std::string route;  // app route served from the embedded assets, e.g. "index.html"
    std::string title;
    Size size;                         // inner (content) size
    std::optional<Size> min_size;      // nullopt: no minimum beyond the toolkit's own
    std::optional<Position> position;  // top-left of the window; nullopt: centred on screen
    bool transparent = false;          // window and web view paint nothing of their own
    bool decorated = true;
    bool always_on_top = false;
    bool resizable = true;
    bool focused = true;  // takes the keyboard focus when it appears
    // Made off the screen: its page loads and lays out at `size` as in a shown window, and
    // nothing of it shows, takes the focus or enters the window list until show().
    bool hidden = false;
    // Without a compositing manager a transparent window's clear parts show as black: where the
    // screen has none, the window is cut to this shape (what shows and what takes presses).
    // nullopt: the whole window.
    std::optional<RoundedInset> outline_without_compositor;
    bool operator==(const WindowProperties&) const = default;
};

// Sizes and positions are checked here, once for every backend, before a backend sees them:
// a size must be finite, positive and at most `max_window_extent`; a position finite and within
// that extent. A backend only does the platform work, in the protected `apply_*` functions.
class Window {
  public:
    virtual ~Window() = default;
    virtual const std::string& label() const = 0;
    Result set_inner_size(Size size);
    Result set_position(Position position);
    // Puts a hidden window back on the screen; a shown one stays as it is.
    virtual Result show() = 0;
    // Takes the window off the screen and out of the window list, keeping it, and loads its
    // page afresh there: a later show() brings it back as a newly made window would be, at the
    // cost of a page load now rather than a whole window then.
    virtual Result hide() = 0;
    // False while hidden.
    virtual bool shown() const = 0;
    virtual Result focus() = 0;
    // Closes and destroys the window now. The Window object is gone when this returns: the
    // caller must not touch it again, and the shell no longer finds it by its label.
    virtual Result close() = 0;
    // Starts moving the window with the pointer (for a press that the page asked to become a
    // window drag). Fails when no pointer button is held.
    virtual Result start_dragging() = 0;
    // Top-left corner of the window on the screen; nullopt when the desktop cannot tell.
    virtual std::optional<Position> position() const = 0;
    // The work area (the screen less panels and docks) of the monitor the window is on;
    // nullopt when the desktop cannot tell.
    virtual std::optional<Rect> work_area() const = 0;
    // What the window and its web view show where the page has not painted: before the page's
    // first frame and in a newly grown strip while it resizes. A transparent window stays
    // clear and ignores it.
    virtual Result set_background(Colour colour) = 0;

  protected:
    virtual Result apply_inner_size(Size size) = 0;
    virtual Result apply_position(Position position) = 0;
};

// The shared checks, for callers that test values before asking (the window's own requests
// make them too): nothing when the value is acceptable, else the error text.
Result check_size(Size size);
Result check_position(Position position);

// A call that a page sent through the command bridge.
struct BridgeCall {
    std::string origin;        // origin of the sending page, e.g. "tavren://localhost"
    std::string window_label;  // the window whose web view sent it
    std::string body;          // the message as JSON text: {"cmd": "...", "args": {...}}
};

// The answer to a call: nullopt leaves the page without any answer (its promise never
// settles); otherwise `json` is the JSON text the page's call resolves with (ok) or is
// rejected with (not ok).
struct BridgeReply {
    bool ok = true;
    std::string json = "null";
    bool operator==(const BridgeReply&) const = default;
};
using BridgeHandler = std::function<std::optional<BridgeReply>(const BridgeCall&)>;

// One file of the web interface, ready to be sent.
struct Asset {
    std::string media_type;  // e.g. "text/html; charset=utf-8"
    std::string bytes;       // decompressed content
};
// Answers a request path (as in the address, e.g. "/home", "" or "/_app/x.js"); nullopt: the
// request fails.
using AssetResolver = std::function<std::optional<Asset>(std::string_view path)>;

// Which addresses may be handed to the system's default handlers (browser, mail, phone), and
// in what form: the address to hand on, or nullopt for one that stays refused.
using LinkRule = std::function<std::optional<std::string>(std::string_view url)>;

struct ShellConfig {
    std::string identifier;    // "com.tavren.app": window class and per-user data directory
    std::string product_name;  // "Tavren"
    AssetResolver assets;
    // The per-user application data directory, where the web views keep their site data
    // (local storage) across restarts; nullopt: site data lives in memory for this run only.
    std::optional<std::filesystem::path> data_dir;
    // A page's move to an address this rule accepts goes to the opener; every other address
    // outside the program's own origin is simply refused. Unset: nothing is handed out.
    LinkRule external_links;
    // Page scripts put into the top frame of every page before its own scripts run.
    std::vector<std::string> page_scripts;
    BridgeHandler bridge;
    // PNG files the windows take their icon from (several sizes of one picture).
    std::vector<std::string> icons;
    // Windows created when the event loop starts, before `setup` runs.
    std::vector<WindowProperties> windows;
    // The asset path ("/name.html") of the document that the web process started ahead for later
    // windows loads while the program idles, so a later window's page finds what it loads already
    // fetched; it must run nothing. Empty: an empty document.
    std::string warm_document;
    // Runs once, on the main thread, when the application starts; a failure ends `run` with it.
    std::function<Result()> setup;
    // Runs once, on the main thread, when start-up has settled: the first window's page has
    // been drawn, the web process started ahead for later windows is up, and nothing else
    // waits. What is made here ahead of need does not hold start-up back.
    std::function<void()> settled;
    // Told after a window is gone, whether the user closed it or Window::close() did.
    std::function<void(const std::string& label)> window_closed;
    // The program runs once per session (where the desktop has the means): a later start of it
    // hands over to the running one, which is told here...
    std::function<void()> reopened;
    // ...while the later start is told this instead of opening any window, and `run` returns.
    std::function<void()> handed_over;
};

class Shell {
  public:
    virtual ~Shell() = default;
    // Runs the event loop until the application ends. Fails when the application cannot start
    // (a start-up window or the setup step failed).
    virtual Result run(ShellConfig config) = 0;
    // Ends the event loop; `run` returns once the current handler has finished.
    virtual void quit() = 0;
    // The window is owned by the shell; the pointer stays valid until the window is closed.
    // Refused, on every backend alike, when a window with the label is open or a size or the
    // position fails the checks of `Window`.
    std::expected<Window*, std::string> create_window(const WindowProperties& properties);
    // nullptr when no open window has this label.
    virtual Window* window(std::string_view label) = 0;
    // Whether the desktop asks for a dark look: what the pages' `prefers-color-scheme` answers.
    virtual bool prefers_dark() const = 0;

  protected:
    // Makes the window; the properties have passed the shared checks.
    virtual std::expected<Window*, std::string> open_window(const WindowProperties& properties) = 0;
};

// The four modifiers of a shortcut. Command is the Super key and Option the Alt key on X11.
struct Modifiers {
    bool command = false;
    bool control = false;
    bool option = false;
    bool shift = false;
    bool operator==(const Modifiers&) const = default;
};

struct Shortcut {
    Modifiers modifiers;
    // The key by its UI Events "code" value: "KeyA".."KeyZ", "Digit0".."Digit9", "Space",
    // "Enter", "Escape".
    std::string key;
    bool operator==(const Shortcut&) const = default;
};

enum class ShortcutState { pressed, released };

struct ShortcutEvent {
    ShortcutState state = ShortcutState::pressed;
    // Server time of the key event (X11 timestamp; 0 when unknown). Window-manager requests
    // made on behalf of this press pass it on, so focus-stealing prevention lets them through.
    std::uint32_t time = 0;
};

using ShortcutHandler = std::function<void(const Shortcut&, const ShortcutEvent&)>;

// How the last registered shortcut stands. Where the program binds it itself (an X key grab)
// a successful registration is the whole story; where the desktop decides (a portal), the
// answer comes later and may name another trigger than the one asked for.
struct ShortcutBinding {
    enum class State { bound, pending, failed };
    State state = State::bound;
    bool decided_by_desktop = false;
    std::string trigger;  // the desktop's own description of what it bound, when it said
    std::string failure;  // why it did not bind, when it failed after registering
};

class GlobalShortcuts {
  public:
    virtual ~GlobalShortcuts() = default;
    // Removes every shortcut this program registered.
    virtual Result unregister_all() = 0;
    // System-wide: the handler runs on the main thread for presses and releases, whichever
    // window (of any program) has the focus.
    virtual Result register_shortcut(const Shortcut& shortcut, ShortcutHandler handler) = 0;
    // The state of the shortcut of the last successful register_shortcut.
    virtual ShortcutBinding binding() const { return {}; }
};

struct RunningApplication {
    std::optional<std::string> identifier;  // WM_CLASS class on X11; nullopt when it has none
    std::int32_t pid = 0;
    bool operator==(const RunningApplication&) const = default;
};

class Workspace {
  public:
    virtual ~Workspace() = default;
    // The application owning the active window, if any.
    virtual std::optional<RunningApplication> frontmost_application() = 0;
    // Brings the application with this process id to the front. `time` is the timestamp of the
    // user action this answers (0: the backend uses the latest it knows). False when no
    // application with that process id runs.
    virtual bool activate(std::int32_t pid, std::uint32_t time = 0) = 0;
    // Pointer position in logical pixels; nullopt when it cannot be read.
    virtual std::optional<Position> cursor_position() = 0;
};

class Opener {
  public:
    virtual ~Opener() = default;
    // Hands the address to the system's default handler (browser, mail client, ...). Callers
    // have checked it against the link rule first.
    virtual Result open_url(std::string_view url) = 0;
};

// One desktop's implementation of every interface above.
struct Backend {
    std::unique_ptr<Shell> shell;
    std::unique_ptr<GlobalShortcuts> global_shortcuts;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<Opener> opener;
};

}  // namespace tavren::platform
