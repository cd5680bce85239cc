// What the quick-capture desktop tests (and the benchmark) need to drive the real program on an
// X display: child processes with private home and data directories, xdotool, and the window
// manager's view of the windows (EWMH properties read straight from the X server).
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavren::desktop {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A flow (one test case) has one generous deadline that all its waits share: a busy machine may
// slow any step down, and no step's own guess at its length fails the flow. It stays under
// ctest's limit for a desktop case (tavren_add_desktop_test), so a flow that fails says which
// wait it was.
inline constexpr auto kFlowLimit = 300s;

// Starts a flow's deadline. The desktop tests' main (desktop_test_main.cpp) starts one for each
// test case; in a program that never starts one (the benchmark), each wait gets the whole limit.
void begin_flow(Clock::duration limit = kFlowLimit);
Clock::time_point flow_deadline();

// Polls `ready` until it holds or the flow's deadline has passed (past it, `ready` is asked
// once); true when it held. Wait for the state a step needs this way, never sleep and look.
bool wait_until(const std::function<bool()>& ready);
// The same until `timeout`: for programs that are no flow, such as the benchmark.
bool wait_until(const std::function<bool()>& ready, Clock::duration timeout);

// Does `act` until `done` holds, giving each attempt twice the time of the one before (from
// 250 ms, at most 4 s) to show its effect: for an input the program may miss while it starts,
// such as a key typed before the page has focused its input. Within the flow's deadline.
bool repeat_until(const std::function<void()>& act, const std::function<bool()>& done);

// A process with its standard output and error captured to files. Stopped (TERM, then KILL)
// and reaped when the object goes away, so a failing test leaves nothing running.
class Child {
  public:
    Child(std::vector<std::string> argv, const std::vector<std::string>& extra_env,
          const std::filesystem::path& log_dir, const std::string& name);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    std::string out() const;
    std::string err() const;
    bool running();
    // Waits (within the flow's deadline, or `timeout`) for the process to end by itself; its
    // exit status, or nullopt when it still runs.
    std::optional<int> wait_exit();
    std::optional<int> wait_exit(Clock::duration timeout);
    void stop();

  private:
    pid_t pid_ = -1;
    int stdin_fd_ = -1;  // kept open: helpers end when it closes
    std::optional<int> status_;
    std::filesystem::path out_path_, err_path_;
};

// What a shell command printed on its standard output; empty when it could not run.
std::string command_output(const std::string& command);

// Screenshots of windows, read back through ImageMagick. `image_info` answers one of its
// `-format` expressions ("%k" colours, "%[pixel:p{x,y}]"), of the region `crop` when given
// ("WxH+X+Y"); empty when the file cannot be read.
void screenshot(::Window window, const std::filesystem::path& file);
std::string image_info(const std::filesystem::path& file, const std::string& format,
                       const std::string& crop = "");

// Runs xdotool with these arguments and waits for it; true on success.
bool xdotool(const std::vector<std::string>& args);

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Geometry&) const = default;
};
// A place in a window (window coordinates).
struct At {
    int x, y;
};

// For failure messages: "WxH+X+Y", or "none" for a window that cannot be read.
std::string describe(const std::optional<Geometry>& geometry);

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

// A rectangle of a window's pixels, as the X server holds them.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned long> values;  // row by row
    unsigned long at(int x, int y) const { return values[std::size_t(y) * width + x]; }
};

struct ImageDeleter {
    void operator()(XImage* image) const;
};
using WindowImage = std::unique_ptr<XImage, ImageDeleter>;
// The pixels of a rectangle of the window (window coordinates) as the X server holds them; null
// when they cannot be read (the window is gone or unmapped, or the rectangle reaches outside it).
WindowImage grab(Display* display, ::Window window, Geometry area);

class XSession {
  public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    Display* display() const { return display_; }
    std::vector<::Window> clients();                     // _NET_CLIENT_LIST
    std::vector<::Window> stacking();                    // _NET_CLIENT_LIST_STACKING, bottom to top
    ::Window active();                                   // _NET_ACTIVE_WINDOW, None when unset
    std::string wm_class(::Window window);               // the class part of WM_CLASS
    std::string title(::Window window);                  // _NET_WM_NAME, else WM_NAME
    std::optional<Geometry> geometry(::Window window);   // client area, root coordinates
    bool has_state(::Window window, const char* state);  // in _NET_WM_STATE
    // Asks the window manager to close the window, as its close button does: unlike a key
    // such as Alt+F4, it reaches the window whichever window has the focus.
    void close(::Window window);
    // A digest of what the window shows in a rectangle (window coordinates): it changes when
    // the drawing there changes. nullopt when the window cannot be read.
    std::optional<std::size_t> pixels(::Window window, Geometry area);
    // The digest of `area` once it holds still (the same in two readings 150 ms apart), for a
    // picture to compare with later that is not caught in the middle of a fade. Within the
    // flow's deadline; the last reading when it never holds still.
    std::optional<std::size_t> still_pixels(::Window window, Geometry area);
    // The pixels of a rectangle (window coordinates); nullopt when the window cannot be read.
    std::optional<Picture> picture(::Window window, Geometry area);
    // One pixel's value (window coordinates); nullopt when the window cannot be read.
    std::optional<unsigned long> pixel(::Window window, int x, int y);
    // How far red outweighs blue at the warmest pixel of a rectangle (window coordinates), from
    // -255 to 255: an orange accent shows as a high value, the same accent faded as a lower one.
    // nullopt when the window cannot be read.
    std::optional<int> warmest(::Window window, Geometry area);
    // The sizes the X server has given the window, in order, since `watch_sizes` (its
    // ConfigureNotify events): a size the window held only for a moment is in it however busy
    // the machine was while the test looked elsewhere.
    void watch_sizes(::Window window);
    std::vector<Size> sizes_seen(::Window window);
    // Whether another client holds a grab of this key (a keysym name) with exactly these
    // modifiers on the root window, as a global shortcut does.
    bool key_grabbed(const char* keysym, unsigned modifiers);
    // The client windows with this class (and, when given, this title).
    std::vector<::Window> find(const std::string& wm_class,
                               std::optional<std::string> title = std::nullopt);

  private:
    void wait_for_window_manager();
    void take_events();
    std::vector<unsigned long> cardinals(::Window window, const char* property, Atom type);
    Display* display_;
    std::vector<std::pair<::Window, Size>> sizes_;
};

// Waits until `child` shows a client window of this class and title; 0 when `child` ended
// first or none came within the wait.
::Window wait_for_window(XSession& x, Child& child, const std::string& wm_class,
                         const std::string& title);

// A private home for one run of the program: HOME and the XDG directories all point inside.
class IsolatedHome {
  public:
    IsolatedHome();
    ~IsolatedHome();
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path data_dir() const { return root_ / "data" / "com.tavren.app"; }
    std::vector<std::string> env() const;
    void write_settings(const std::string& json) const;

  private:
    std::filesystem::path root_;
};

// True while a WebKit helper process started with this HOME still runs. The network process
// writes local storage out as it ends, which can be a moment after Tavren itself has exited; a
// restart before that would read the old contents.
bool webkit_helpers_running(const std::filesystem::path& home);

// Whether the web view's stored local storage, anywhere under `dir`, holds `text` (kept one
// byte a character, or two).
bool web_storage_holds(const std::filesystem::path& dir, const std::string& text);

// A colour scheme the desktop asks for: GTK's dark theme makes WebKit report a preference for
// dark, which the pages follow.
struct Scheme {
    const char* name;
    const char* gtk_theme;
    const char* background;  // the pages' `background` token, as ImageMagick prints it
};
inline constexpr Scheme kSchemes[] = {{"light", "Adwaita", "srgb(255,255,255)"},
                                      {"dark", "Adwaita:dark", "srgb(18,17,19)"}};

// The binaries under test (their paths are compiled in by the build).
std::filesystem::path tavren_binary();
std::filesystem::path other_app_binary();

// Starts Tavren in `home` on a desktop that asks for `scheme`.
Child start_tavren(const IsolatedHome& home, const Scheme& scheme);

}  // namespace tavren::desktop
