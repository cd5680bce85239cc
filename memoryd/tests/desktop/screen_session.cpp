#include "screen_session.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace memoryd::testing_support {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point deadline = Clock::now() + kFlowLimit;

pid_t start(const std::vector<std::string>& argv_text, bool quiet) {
    std::vector<std::string> storage = argv_text;
    std::vector<char*> argv;
    for (auto& arg : storage) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) {
            _exit(127);
        }
        if (quiet) {
            std::freopen("/dev/null", "w", stderr);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Windows come and go while the test looks at them: a request about one that is not (or no
// longer) there is answered with an error the test expects, never a reason to exit.
int ignore_error(Display* /*display*/, XErrorEvent* /*event*/) {
    return 0;
}

Display* display() {
    static Display* const opened = [] {
        XSetErrorHandler(ignore_error);
        Display* d = XOpenDisplay(nullptr);
        if (d == nullptr) {
            throw std::runtime_error("the test cannot open its X display");
        }
        return d;
    }();
    return opened;
}

// The client window of this WM_CLASS class under `parent`, 0 when there is none.
Window find_client(Window parent, const std::string& window_class) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display(), parent, &root, &up, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XClassHint hint{};
        if (XGetClassHint(display(), children[i], &hint) != 0) {
            if (hint.res_class != nullptr && window_class == hint.res_class) {
                found = children[i];
            }
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        if (found == 0) {
            found = find_client(children[i], window_class);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

// The windows the window manager lists in this property of the root window.
std::vector<Window> listed(const char* property) {
    Display* d = display();
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, property, False), 0, 1 << 16,
                           False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        if (type == XA_WINDOW && format == 32) {
            const auto* items = reinterpret_cast<const Window*>(data);
            windows.assign(items, items + count);
        }
        XFree(data);
    }
    return windows;
}

bool is_active(Window window) {
    const auto active = listed("_NET_ACTIVE_WINDOW");
    return !active.empty() && active.front() == window;
}

// On the screen, in the window manager's care.
bool managed(Window window) {
    XWindowAttributes attributes{};
    const auto clients = listed("_NET_CLIENT_LIST");
    return std::ranges::find(clients, window) != clients.end() &&
           XGetWindowAttributes(display(), window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// A digest of what the window shows; nothing while it cannot be read.
std::optional<std::size_t> picture_of(Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display(), window, &attributes) == 0 ||
        attributes.map_state != IsViewable) {
        return std::nullopt;
    }
    XImage* image = XGetImage(display(), window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return std::nullopt;
    }
    const std::size_t digest = std::hash<std::string_view>{}(std::string_view(
        image->data, static_cast<std::size_t>(image->bytes_per_line) * image->height));
    XDestroyImage(image);
    return digest;
}

std::filesystem::path touched(const std::filesystem::path& file) {
    std::ofstream{file};
    return file;
}

}  // namespace

void begin_flow() {
    deadline = Clock::now() + kFlowLimit;
}

bool eventually(const std::function<bool()>& done) {
    while (Clock::now() < deadline) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return done();
}

DesktopProgram::DesktopProgram(std::vector<std::string> argv) : pid_(start(argv, true)) {}

DesktopProgram::~DesktopProgram() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

int run_command(const std::vector<std::string>& argv) {
    const pid_t pid = start(argv, true);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

Terminal::Terminal(const std::filesystem::path& dir, std::string window_class, std::string title,
                   std::string geometry)
    : file_(touched(dir / (window_class + ".txt"))),
      window_class_(window_class),
      program_({"xterm", "-class", window_class, "-T", title, "-geometry", geometry, "-fa",
                "Monospace", "-fs", "14", "-e", "tail", "-f", file_.string()}) {
    // A window mapped while the window manager starts may never be managed. One that stays
    // unmanaged for a while is mapped again, until the window manager takes it: not at once,
    // since the terminal itself maps it a moment after it has made it.
    constexpr auto kUnmanagedFor = std::chrono::seconds(2);
    auto remap_at = Clock::time_point::max();
    if (!eventually([&] {
            window_ = find_client(DefaultRootWindow(display()), window_class_);
            if (window_ == 0 || managed(window_)) {
                return window_ != 0;
            }
            if (remap_at == Clock::time_point::max()) {
                remap_at = Clock::now() + kUnmanagedFor;
            } else if (Clock::now() >= remap_at) {
                run_command({"xdotool", "windowmap", std::to_string(window_)});
                remap_at = Clock::now() + kUnmanagedFor;
            }
            return false;
        })) {
        throw std::runtime_error("the terminal " + window_class_ + " never came on the screen");
    }
    // Active from here on, whether or not the window manager would focus it by itself later:
    // the test decides which window is active.
    activate();
}

std::optional<std::size_t> Terminal::still_picture() const {
    std::optional<std::size_t> last;
    std::optional<std::size_t> still;
    eventually([&] {
        const auto now = picture_of(window_);
        if (now && now == last) {
            still = now;
        }
        last = now;
        return still.has_value();
    });
    return still;
}

void Terminal::show(const std::string& line) {
    const auto before = still_picture();
    std::ofstream(file_, std::ios::app) << line << std::endl;
    if (!eventually([&] {
            const auto now = still_picture();
            return now && now != before;
        })) {
        throw std::runtime_error("the terminal " + window_class_ + " never drew \"" + line + "\"");
    }
}

void Terminal::activate() const {
    const std::string id = std::to_string(window_);
    // Asked again while it is not so: a window manager that is busy may not get to it at once.
    if (!eventually([&] {
            if (is_active(window_)) {
                return true;
            }
            run_command({"xdotool", "windowactivate", id});
            return false;
        })) {
        throw std::runtime_error("the terminal " + window_class_ + " never became active");
    }
    // The terminal draws its cursor anew for the focus.
    if (!still_picture()) {
        throw std::runtime_error("the terminal " + window_class_ + " never held still");
    }
}

}  // namespace memoryd::testing_support
