// The window manager's view of running applications, through EWMH: which client is active,
// which process owns it (_NET_WM_PID), what it calls itself (the WM_CLASS class), and how to
// ask the window manager to bring a client to the front.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <vector>

#include "platform/gtk/x11.hpp"

namespace tavren::platform::gtk {
namespace {

// Pager requests (source 2) are the user's own choice to most window managers, so focus-
// stealing prevention does not hold back the hand-back of focus.
constexpr long source_pager = 2;

Display* x_display() {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr || !GDK_IS_X11_DISPLAY(display))
        return nullptr;
    return gdk_x11_display_get_xdisplay(display);
}

// The 32-bit items of a window property (XIDs or CARDINALs); empty when it is unset or of
// another type. Errors (a window that vanished meanwhile) are trapped, not fatal.
std::vector<unsigned long> property_items(Display* display, ::Window window, const char* name,
                                          Atom type) {
    std::vector<unsigned long> items;
    GdkDisplay* gdk_display = gdk_display_get_default();
    gdk_x11_display_error_trap_push(gdk_display);
    Atom actual_type = None;
    int actual_format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 16, False,
                           type, &actual_type, &actual_format, &count, &remaining, &data);
    if (status == Success && actual_type == type && actual_format == 32 && data != nullptr) {
        // Format-32 items come back as longs, whatever the size of long.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data != nullptr)
        XFree(data);
    gdk_x11_display_error_trap_pop_ignored(gdk_display);
    return items;
}

std::optional<std::int32_t> window_pid(Display* display, ::Window window) {
    auto pid = property_items(display, window, "_NET_WM_PID", XA_CARDINAL);
    if (pid.empty())
        return std::nullopt;
    return static_cast<std::int32_t>(pid.front());
}

std::optional<std::string> window_class(Display* display, ::Window window) {
    GdkDisplay* gdk_display = gdk_display_get_default();
    gdk_x11_display_error_trap_push(gdk_display);
    XClassHint hint{};
    std::optional<std::string> identifier;
    if (XGetClassHint(display, window, &hint) != 0) {
        if (hint.res_class != nullptr && hint.res_class[0] != '\0')
            identifier = hint.res_class;
        if (hint.res_name != nullptr)
            XFree(hint.res_name);
        if (hint.res_class != nullptr)
            XFree(hint.res_class);
    }
    gdk_x11_display_error_trap_pop_ignored(gdk_display);
    return identifier;
}

class X11Workspace final : public Workspace {
  public:
    std::optional<RunningApplication> frontmost_application() override {
        Display* display = x_display();
        if (display == nullptr)
            return std::nullopt;
        auto active =
            property_items(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        if (active.empty() || active.front() == None)
            return std::nullopt;
        const ::Window window = active.front();
        // Without a pid the application could not be found again, so it is not worth keeping.
        auto pid = window_pid(display, window);
        if (!pid)
            return std::nullopt;
        return RunningApplication{.identifier = window_class(display, window), .pid = *pid};
    }

    bool activate(std::int32_t pid, std::uint32_t time) override {
        Display* display = x_display();
        if (display == nullptr || pid <= 0)
            return false;
        const ::Window root = DefaultRootWindow(display);
        // Bottom to top: the last match is the process's frontmost window.
        auto clients = property_items(display, root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
        if (clients.empty())
            clients = property_items(display, root, "_NET_CLIENT_LIST", XA_WINDOW);
        ::Window target = None;
        for (auto it = clients.rbegin(); it != clients.rend() && target == None; ++it) {
            if (window_pid(display, *it) == pid)
                target = *it;
        }
        if (target == None)
            return false;

        if (time == 0)
            time = gdk_x11_display_get_user_time(gdk_display_get_default());
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = target;
        message.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        message.xclient.format = 32;
        message.xclient.data.l[0] = source_pager;
        message.xclient.data.l[1] = static_cast<long>(time);
        message.xclient.data.l[2] = None;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &message);
        XFlush(display);
        return true;
    }

    std::optional<Position> cursor_position() override {
        Display* display = x_display();
        if (display == nullptr)
            return std::nullopt;
        ::Window root_return = None;
        ::Window child = None;
        int root_x = 0;
        int root_y = 0;
        int window_x = 0;
        int window_y = 0;
        unsigned int mask = 0;
        // False: the pointer is on another screen, so there is no position on this one.
        if (XQueryPointer(display, DefaultRootWindow(display), &root_return, &child, &root_x,
                          &root_y, &window_x, &window_y, &mask) == False) {
            return std::nullopt;
        }
        // The server counts device pixels; windows are placed in logical ones.
        GdkScreen* screen = gdk_screen_get_default();
        const int scale =
            screen != nullptr ? gdk_window_get_scale_factor(gdk_screen_get_root_window(screen)) : 1;
        const double factor = scale > 0 ? scale : 1;
        return Position{root_x / factor, root_y / factor};
    }
};

}  // namespace

std::unique_ptr<Workspace> create_x11_workspace() {
    return std::make_unique<X11Workspace>();
}

std::uint32_t x11_time_now(GdkWindow* window) {
    if (window == nullptr || !GDK_IS_X11_WINDOW(window))
        return GDK_CURRENT_TIME;
    return gdk_x11_get_server_time(window);
}

}  // namespace tavren::platform::gtk
