// What the quick-capture desktop tests (and the benchmark) need to drive the real program on an
// X display: child processes with private home and data directories, xdotool, and the window
// manager's view of the windows (EWMH properties read straight from the X server).
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavren::desktop {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Polls `ready` until it holds or the time is up; true when it held.
bool wait_until(const std::function<bool()>& ready, Clock::duration timeout = 15s);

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
    // Waits for the process to end by itself; its exit status, or nullopt on time-out.
    std::optional<int> wait_exit(Clock::duration timeout = 10s);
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
    // A digest of what the window shows in a rectangle (window coordinates): it changes when
    // the drawing there changes. nullopt when the window cannot be read.
    std::optional<std::size_t> pixels(::Window window, Geometry area);
    // One pixel's value (window coordinates); nullopt when the window cannot be read.
    std::optional<unsigned long> pixel(::Window window, int x, int y);
    // The client windows with this class (and, when given, this title).
    std::vector<::Window> find(const std::string& wm_class,
                               std::optional<std::string> title = std::nullopt);

  private:
    void wait_for_window_manager();
    std::vector<unsigned long> cardinals(::Window window, const char* property, Atom type);
    Display* display_;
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
