/*
 * Starts programs in private homes and drives and observes their windows through one X connection
 * and a few command-line tools. Waiting is built on a single polling loop, bounded either by the
 * deadline the current flow shares or by an explicit timeout. Child processes lead their own
 * process groups and are reaped by the same polling. Queries about windows that may vanish at any
 * moment swap in an X error handler that ignores errors, then synchronise before putting the old
 * one back, so a lost window gives an empty result instead of ending the test program. Window
 * sizes are gathered from the event queue, which the size methods drain as they are called.
 */
#include "desktop_session.hpp"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tavren::desktop {
namespace fs = std::filesystem;

namespace {

std::string read_text(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The environment of this process with `overrides` ("NAME=value") put in place.
std::vector<std::string> environment_with(const std::vector<std::string>& overrides) {
    // Inherited entries that an override names are left out instead of being followed by a second
    // entry, since a lookup such as getenv's may stop at the first match.
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool replaced = false;
        for (const auto& o : overrides)
            replaced |= o.substr(0, o.find('=')) == name;
        if (!replaced)
            env.push_back(text);
    }
    env.insert(env.end(), overrides.begin(), overrides.end());
    return env;
}

// The pointers lead into the given strings, which must outlive the result and stay unchanged while
// it is used. The closing null is the terminator that the spawn calls expect.
std::vector<char*> c_strings(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

namespace {

// Empty until the first begin_flow; each later begin_flow replaces the deadline.
std::optional<Clock::time_point> current_flow_deadline;

bool poll_until(const std::function<bool()>& ready, Clock::time_point deadline) {
    while (true) {
        // The condition is asked before the clock, so even a deadline already past gets one
        // answer, and a state that is already right costs no sleep.
        if (ready())
            return true;
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
}

}  // namespace

void begin_flow(Clock::duration limit) {
    current_flow_deadline = Clock::now() + limit;
}

Clock::time_point flow_deadline() {
    return current_flow_deadline.value_or(Clock::now() + kFlowLimit);
}

bool wait_until(const std::function<bool()>& ready) {
    return poll_until(ready, flow_deadline());
}

bool wait_until(const std::function<bool()>& ready, Clock::duration timeout) {
    return poll_until(ready, Clock::now() + timeout);
}

bool repeat_until(const std::function<void()>& act, const std::function<bool()>& done) {
    // Taken once: with no flow started, flow_deadline moves forward on each call and the loop
    // would have no end to reach.
    const auto deadline = flow_deadline();
    // The attempts last 250 ms, 500 ms, 1 s, 2 s and then 4 s each, cut short by the deadline. The
    // action runs at least once, and must bear being repeated when an earlier attempt takes effect
    // late.
    for (Clock::duration attempt = 250ms;; attempt = std::min<Clock::duration>(attempt * 2, 4s)) {
        act();
        if (poll_until(done, std::min(Clock::now() + attempt, deadline)))
            return true;
        if (Clock::now() > deadline)
            return false;
    }
}

Child::Child(std::vector<std::string> argv, const std::vector<std::string>& extra_env,
             const fs::path& log_dir, const std::string& name)
    : out_path_(log_dir / (name + ".out")), err_path_(log_dir / (name + ".err")) {
    int in_pipe[2];
    // Close-on-exec keeps the child from inheriting the pipe's writing end, which would stop it
    // from seeing end of input when this side closes. The dup2 action below gives it the reading
    // end as standard input without that flag.
    if (::pipe2(in_pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], STDIN_FILENO);
    // Both logs are truncated at each start, so a second child with the same name and directory
    // overwrites the first one's output. The directory has to exist already.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_path_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Its own process group, so stopping it also stops the helpers it started (the web
    // engine's processes).
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group whose number is the child's own pid; this is what lets stop signal
    // the whole group with a negative pid.
    posix_spawnattr_setpgroup(&attributes, 0);

    auto env = environment_with(extra_env);
    auto c_argv = c_strings(argv);
    auto c_env = c_strings(env);
    const int failed =
        posix_spawn(&pid_, c_argv[0], &actions, &attributes, c_argv.data(), c_env.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(in_pipe[0]);
    stdin_fd_ = in_pipe[1];
    if (failed != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + argv[0]);
    }
}

Child::~Child() {
    stop();
}

std::string Child::out() const {
    return read_text(out_path_);
}
std::string Child::err() const {
    return read_text(err_path_);
}

// Also reaps the process: the first call that finds it ended stores its status, and later calls
// answer from there, because waitpid can deliver that status only once.
bool Child::running() {
    if (pid_ < 0 || status_)
        return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        return false;
    }
    return true;
}

std::optional<int> Child::wait_exit() {
    if (!wait_until([&] { return !running(); }))
        return std::nullopt;
    // A process ended by a signal is reported the way a shell does it: SIGKILL, signal 9, gives
    // 137.
    return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : 128 + WTERMSIG(*status_);
}

std::optional<int> Child::wait_exit(Clock::duration timeout) {
    if (!wait_until([&] { return !running(); }, timeout))
        return std::nullopt;
    return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : 128 + WTERMSIG(*status_);
}

// Closing the input comes first, as the gentlest request to end. The waits have their own 5 s
// limits instead of the flow's deadline, so a flow that has run out of time still gives its
// processes a chance to finish. Clearing the pid at the end makes a further call, such as the
// destructor's, do nothing.
void Child::stop() {
    if (stdin_fd_ >= 0) {
        ::close(stdin_fd_);
        stdin_fd_ = -1;
    }
    if (pid_ < 0)
        return;
    if (running()) {
        ::kill(-pid_, SIGTERM);
        if (!wait_exit(5s)) {
            ::kill(-pid_, SIGKILL);
            wait_exit(5s);
        }
    }
    // Whatever of the group outlived its leader goes too.
    ::kill(-pid_, SIGKILL);
    pid_ = -1;
}

// Unlike Child, this searches PATH and inherits the environment unchanged, including the DISPLAY
// that the tool needs. An exit by signal counts as failure.
bool xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    auto c_argv = c_strings(argv);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, c_argv.data(), environ) != 0)
        return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

XSession::XSession() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr)
        throw std::runtime_error("cannot open the X display");
    wait_for_window_manager();
}

// openbox announces itself (_NET_SUPPORTING_WM_CHECK) a moment before it serves requests, and
// a window mapped in that moment is never managed. A probe window that the window manager has
// mapped shows it is serving; until then the probe's map request is repeated.
void XSession::wait_for_window_manager() {
    const ::Window probe =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display_, probe, StructureNotifyMask);
    bool mapped = false;
    const auto deadline = flow_deadline();
    while (!mapped && Clock::now() < deadline) {
        XMapWindow(display_, probe);
        XFlush(display_);
        const auto retry = Clock::now() + 500ms;
        XEvent event;
        while (!mapped && Clock::now() < retry) {
            // Takes only this window's MapNotify from the queue and returns at once when there is
            // none, so the retry time stays in force; other events remain queued.
            mapped = XCheckTypedWindowEvent(display_, probe, MapNotify, &event) != 0;
            if (!mapped)
                std::this_thread::sleep_for(10ms);
        }
    }
    XDestroyWindow(display_, probe);
    XSync(display_, False);
}

XSession::~XSession() {
    XCloseDisplay(display_);
}

// Gives an empty list when the property is absent, has another type or is not in 32-bit format,
// and when the window is gone, so callers cannot tell these cases apart.
std::vector<unsigned long> XSession::cardinals(::Window window, const char* property, Atom type) {
    std::vector<unsigned long> items;
    Atom actual_type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    if (XGetWindowProperty(display_, window, XInternAtom(display_, property, False), 0, 1 << 16,
                           False, type, &actual_type, &format, &count, &remaining,
                           &data) == Success &&
        data != nullptr && format == 32) {
        // Xlib hands out 32-bit items as an array of long, which takes 8 bytes each on 64-bit
        // Linux; reading them as 32-bit integers would give wrong values.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data != nullptr)
        XFree(data);
    // Errors arrive asynchronously, so the round trip makes any that are still due reach the
    // ignoring handler. Xlib's default handler would end the process.
    XSync(display_, False);
    XSetErrorHandler(previous);
    return items;
}

std::vector<::Window> XSession::clients() {
    return cardinals(DefaultRootWindow(display_), "_NET_CLIENT_LIST", XA_WINDOW);
}

std::vector<::Window> XSession::stacking() {
    return cardinals(DefaultRootWindow(display_), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

::Window XSession::active() {
    auto items = cardinals(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return items.empty() ? None : items.front();
}

void XSession::close(::Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // from a pager or similar: the user's request
    // The message goes to the root window with the substructure masks because that is where a
    // window manager listens for such requests. This returns once the request is sent; the window
    // may still be there for a while, or stay if the program declines.
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
}

std::string XSession::wm_class(::Window window) {
    XClassHint hint{};
    std::string out;
    auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    if (XGetClassHint(display_, window, &hint) != 0) {
        if (hint.res_class != nullptr)
            out = hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    XSync(display_, False);
    XSetErrorHandler(previous);
    return out;
}

std::string XSession::title(::Window window) {
    std::string out;
    Atom actual_type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // The length counts 32-bit units, so at most 4096 bytes of the title are read.
    if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_NAME", False), 0, 1024,
                           False, XInternAtom(display_, "UTF8_STRING", False), &actual_type,
                           &format, &count, &remaining, &data) == Success &&
        data != nullptr) {
        out.assign(reinterpret_cast<const char*>(data), count);
    } else {
        char* name = nullptr;
        if (XFetchName(display_, window, &name) != 0 && name != nullptr) {
            out = name;
            XFree(name);
        }
    }
    if (data != nullptr)
        XFree(data);
    XSync(display_, False);
    XSetErrorHandler(previous);
    return out;
}

std::optional<Geometry> XSession::geometry(::Window window) {
    auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XWindowAttributes attributes{};
    std::optional<Geometry> out;
    ::Window child = None;
    int x = 0, y = 0;
    // The position in the attributes is relative to the parent, which is usually the window
    // manager's frame, so the window's own corner is translated to root coordinates instead. Both
    // calls must succeed; the window can disappear between them.
    if (XGetWindowAttributes(display_, window, &attributes) != 0 &&
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y,
                              &child) != 0) {
        out = Geometry{x, y, attributes.width, attributes.height};
    }
    XSync(display_, False);
    XSetErrorHandler(previous);
    return out;
}

bool XSession::has_state(::Window window, const char* state) {
    const Atom wanted = XInternAtom(display_, state, False);
    for (auto atom : cardinals(window, "_NET_WM_STATE", XA_ATOM)) {
        if (atom == wanted)
            return true;
    }
    return false;
}

void ImageDeleter::operator()(XImage* image) const {
    // Frees the pixel data along with the structure; XFree would release only the structure.
    XDestroyImage(image);
}

// XGetImage gives null after an error, and the ignoring handler lets that null reach the caller as
// an empty WindowImage, which unique_ptr does not pass to the deleter.
WindowImage grab(Display* display, ::Window window, Geometry area) {
    auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XImage* image =
        XGetImage(display, window, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(previous);
    return WindowImage(image);
}

std::optional<Picture> XSession::picture(::Window window, Geometry area) {
    auto image = grab(display_, window, area);
    if (!image)
        return std::nullopt;
    Picture picture{area.width, area.height, {}};
    picture.values.reserve(std::size_t(area.width) * area.height);
    // Row by row, the order that Picture::at relies on: in a picture 10 wide, the point x 3, y 2
    // is value 23.
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x)
            picture.values.push_back(XGetPixel(image.get(), x, y));
    }
    return picture;
}

std::optional<unsigned long> XSession::pixel(::Window window, int x, int y) {
    auto image = grab(display_, window, {x, y, 1, 1});
    if (!image)
        return std::nullopt;
    return XGetPixel(image.get(), 0, 0);
}

// Two unreadable readings in a row also count as still, so a window that is gone gives nullopt
// without using up the deadline.
std::optional<std::size_t> XSession::still_pixels(::Window window, Geometry area) {
    auto previous = pixels(window, area);
    wait_until([&] {
        std::this_thread::sleep_for(150ms);
        auto now = pixels(window, area);
        const bool still = now == previous;
        previous = std::move(now);
        return still;
    });
    return previous;
}

std::optional<int> XSession::warmest(::Window window, Geometry area) {
    auto image = grab(display_, window, area);
    if (!image)
        return std::nullopt;
    // The channels as the visual lays them out (a shift of each mask to its lowest bit).
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        // An empty mask has no lowest bit, and the shifting loop below would never end.
        if (mask == 0)
            return 0;
        while ((mask & 1) == 0) {
            mask >>= 1;
            pixel >>= 1;
        }
        // Scales a channel of any width to 0 to 255: with a 5-bit mask, 31 becomes 31 * 255 / 31 =
        // 255. With 8-bit channels, a pixel of red 224 and blue 64 counts as 160.
        return static_cast<int>((pixel & mask) * 255 / mask);
    };
    int warmest = -255;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const auto value = XGetPixel(image.get(), x, y);
            warmest = std::max(warmest,
                               channel(value, image->red_mask) - channel(value, image->blue_mask));
        }
    }
    return warmest;
}

// Events already waiting are drained before the window's record is erased; in the other order they
// would be added afterwards as if they were new. The later XSync makes sure the server has the
// subscription before this returns, so a change the test causes next is not missed.
void XSession::watch_sizes(::Window window) {
    take_events();
    std::erase_if(sizes_, [&](const auto& seen) { return seen.first == window; });
    auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSelectInput(display_, window, StructureNotifyMask);
    XSync(display_, False);
    XSetErrorHandler(previous);
}

std::vector<Size> XSession::sizes_seen(::Window window) {
    take_events();
    std::vector<Size> out;
    for (const auto& [w, size] : sizes_)
        if (w == window)
            out.push_back(size);
    return out;
}

void XSession::take_events() {
    // The round trip brings in the events the server has sent so far, so the loop below sees sizes
    // from before this call. Events of other kinds are dropped here.
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == ConfigureNotify) {
            const auto& configure = event.xconfigure;
            const Size size{configure.width, configure.height};
            // The server repeats a size when only the position changes.
            std::optional<Size> last;
            for (const auto& [w, seen] : sizes_)
                if (w == configure.window)
                    last = seen;
            // Only a repeat of the same window's latest size is left out: 800x600, 900x600,
            // 800x600 is recorded as three sizes, while a move at 800x600 adds nothing.
            if (last != size)
                sizes_.emplace_back(configure.window, size);
        }
    }
}

std::optional<std::size_t> XSession::pixels(::Window window, Geometry area) {
    const auto shot = picture(window, area);
    if (!shot)
        return std::nullopt;
    std::size_t digest = 1469598103934665603ull;
    // Each value is mixed into the running result before the multiplication, so the order of the
    // pixels counts as well as their values. The area's dimensions are not part of the digest;
    // compare only digests of areas with the same shape.
    for (const auto value : shot->values)
        digest = (digest ^ value) * 1099511628211ull;
    return digest;
}

namespace {
// Lives outside the method because an X error handler is a plain function pointer and its lambda
// can capture nothing.
bool grab_refused = false;
}  // namespace

// Finds out by trying to take the grab itself: the server answers BadAccess when another client
// has the same key and modifiers. A grab held through this same connection is not refused and so
// is not noticed.
bool XSession::key_grabbed(const char* keysym, unsigned modifiers) {
    const KeyCode key = XKeysymToKeycode(display_, XStringToKeysym(keysym));
    const ::Window root = DefaultRootWindow(display_);
    XSync(display_, False);
    grab_refused = false;
    auto* previous = XSetErrorHandler([](Display*, XErrorEvent* error) {
        grab_refused |= error->error_code == BadAccess;
        return 0;
    });
    XGrabKey(display_, key, modifiers, root, False, GrabModeAsync, GrabModeAsync);
    // The refusal has to arrive before the flag is read. A grab that succeeded is released at
    // once, or it would take the key from the program under test.
    XSync(display_, False);
    if (!grab_refused)
        XUngrabKey(display_, key, modifiers, root);
    XSync(display_, False);
    XSetErrorHandler(previous);
    return grab_refused;
}

std::vector<::Window> XSession::find(const std::string& wanted_class,
                                     std::optional<std::string> wanted_title) {
    std::vector<::Window> out;
    for (auto window : clients()) {
        // The title is fetched only for windows of the right class, which spares the others the
        // extra requests.
        if (wm_class(window) == wanted_class && (!wanted_title || title(window) == *wanted_title)) {
            out.push_back(window);
        }
    }
    return out;
}

::Window wait_for_window(XSession& x, Child& child, const std::string& wm_class,
                         const std::string& title) {
    ::Window found = 0;
    wait_until([&] {
        const auto windows = x.find(wm_class, title);
        found = windows.empty() ? 0 : windows.front();
        // Stops early when the child has ended, so a crash at start is not waited out until the
        // deadline. The windows are looked up first, so one already listed is still returned in
        // that case.
        return found != 0 || !child.running();
    });
    return found;
}

std::string describe(const std::optional<Geometry>& geometry) {
    if (!geometry)
        return "none";
    return std::to_string(geometry->width) + "x" + std::to_string(geometry->height) + "+" +
           std::to_string(geometry->x) + "+" + std::to_string(geometry->y);
}

IsolatedHome::IsolatedHome() {
    std::string pattern = (fs::temp_directory_path() / "tavren-desktop.XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, which is why the finished name is read from
    // the pattern afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    for (const char* dir : {"home", "data", "config", "cache", "runtime"}) {
        fs::create_directories(root_ / dir);
    }
    // The runtime directory must be accessible to its owner alone; programs that follow the XDG
    // rules may refuse it otherwise.
    fs::permissions(root_ / "runtime", fs::perms::owner_all);
}

IsolatedHome::~IsolatedHome() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::vector<std::string> IsolatedHome::env() const {
    return {"HOME=" + (root_ / "home").string(), "XDG_DATA_HOME=" + (root_ / "data").string(),
            "XDG_CONFIG_HOME=" + (root_ / "config").string(),
            "XDG_CACHE_HOME=" + (root_ / "cache").string(),
            "XDG_RUNTIME_DIR=" + (root_ / "runtime").string()};
}

void IsolatedHome::write_settings(const std::string& json) const {
    fs::create_directories(data_dir());
    std::ofstream(data_dir() / "settings.json") << json;
}

// The argument must be the HOME value exactly as env passes it, that is the "home" directory
// inside the root, not the root itself, because whole variables are compared.
bool webkit_helpers_running(const fs::path& home) {
    const auto marker = "HOME=" + home.string();
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const auto name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string cmdline;
        // Arguments in cmdline are separated by zero bytes, so this reads just the first one, the
        // program's name. A process that ends meanwhile leaves an empty string and is skipped.
        std::getline(std::ifstream(entry.path() / "cmdline"), cmdline, '\0');
        if (cmdline.find("WebKit") == std::string::npos)
            continue;
        std::ifstream env_file(entry.path() / "environ");
        for (std::string variable; std::getline(env_file, variable, '\0');)
            if (variable == marker)
                return true;
    }
    return false;
}

bool web_storage_holds(const fs::path& dir, const std::string& text) {
    std::string wide;
    // Puts a zero byte after each character, which for ASCII text is UTF-16 in little-endian
    // order: "ab" becomes the bytes 61 00 62 00.
    for (char c : text)
        wide += std::string{c, '\0'};
    std::error_code error;
    // A missing directory, or an error while moving on, ends the search with false, so this can be
    // polled before the storage has been created.
    for (auto it = fs::recursive_directory_iterator(dir, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file())
            continue;
        std::ifstream file(it->path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        if (bytes.find(text) != std::string::npos || bytes.find(wide) != std::string::npos)
            return true;
    }
    return false;
}

fs::path tavren_binary() {
    return TAVREN_BINARY;
}
fs::path other_app_binary() {
    return OTHER_APP_BINARY;
}

// The command goes through the shell, so redirections work and arguments need quoting. Its exit
// status is dropped; reading to the end and pclose make the call wait until the command has
// finished.
std::string command_output(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer;
        while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
            output += buffer.data();
        pclose(pipe);
    }
    return output;
}

void screenshot(::Window window, const fs::path& file) {
    command_output("import -window " + std::to_string(window) + " '" + file.string() +
                   "' 2>/dev/null");
}

std::string image_info(const fs::path& file, const std::string& format, const std::string& crop) {
    // The single quotes around the format keep the shell from touching expressions such as
    // "%[pixel:p{0,0}]". A crop of "10x10+5+5" adds " -crop 10x10+5+5" ahead of it.
    const auto region = crop.empty() ? std::string() : " -crop " + crop;
    return command_output("convert '" + file.string() + "'" + region + " -format '" + format +
                          "' info: 2>/dev/null");
}

// The logs go into the home's root, which the home's destructor deletes, so the home must outlive
// the child: declared first, it is destroyed last. The child is built directly in the caller's
// variable, as Child cannot be copied.
Child start_tavren(const IsolatedHome& home, const Scheme& scheme) {
    auto env = home.env();
    env.push_back(std::string("GTK_THEME=") + scheme.gtk_theme);
    return Child({tavren_binary().string()}, env, home.root(), "tavren");
}

}  // namespace tavren::desktop
