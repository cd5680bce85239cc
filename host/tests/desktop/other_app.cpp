// "Another application" for the desktop tests: a plain X11 client with a WM_CLASS and a
// _NET_WM_PID, like any program the user may be working in. It reports on standard output:
//   ready <window id>      once its window is mapped
//   grabbed / not grabbed  after --grab (whether it now holds Super+Alt+N on the root window)
//   key <keysym name>      for every key press its window receives
//   focus in / focus out   when its window gains or loses the keyboard focus
// It runs until standard input closes or it is terminated.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int grab_error = 0;

int record_error(Display*, XErrorEvent* error) {
    grab_error = error->error_code;
    return 0;
}

bool grab_super_alt_n(Display* display) {
    const KeyCode key = XKeysymToKeycode(display, XK_n);
    auto* previous = XSetErrorHandler(record_error);
    XGrabKey(display, key, Mod4Mask | Mod1Mask, DefaultRootWindow(display), False, GrabModeAsync,
             GrabModeAsync);
    XSync(display, False);
    XSetErrorHandler(previous);
    return grab_error == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string wm_class = "org.example.Other";
    std::string title = "Other application";
    bool grab = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--class" && i + 1 < argc) {
            wm_class = argv[++i];
        } else if (arg == "--title" && i + 1 < argc) {
            title = argv[++i];
        } else if (arg == "--grab") {
            grab = true;
        } else {
            std::fprintf(stderr, "usage: other_app [--class C] [--title T] [--grab]\n");
            return 2;
        }
    }
    setvbuf(stdout, nullptr, _IOLBF, 0);

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "other_app: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 200, 150, 640, 480, 0,
                            BlackPixel(display, screen), WhitePixel(display, screen));
    XSelectInput(display, window, KeyPressMask | FocusChangeMask | StructureNotifyMask);

    XClassHint hint{};
    std::string name = "other_app";
    hint.res_name = name.data();
    hint.res_class = wm_class.data();
    XSetClassHint(display, window, &hint);
    XStoreName(display, window, title.c_str());
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    XWMHints wm_hints{};
    wm_hints.flags = InputHint;
    wm_hints.input = True;
    XSetWMHints(display, window, &wm_hints);

    if (grab)
        std::printf(grab_super_alt_n(display) ? "grabbed\n" : "not grabbed\n");
    XMapRaised(display, window);
    XFlush(display);

    bool announced = false;
    pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    while (true) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !announced) {
                std::printf("ready 0x%lx\n", window);
                announced = true;
            } else if (event.type == KeyPress) {
                const KeySym keysym = XLookupKeysym(&event.xkey, 0);
                const char* key = XKeysymToString(keysym);
                std::printf("key %s\n", key != nullptr ? key : "?");
            } else if (event.type == FocusIn) {
                std::printf("focus in\n");
            } else if (event.type == FocusOut) {
                std::printf("focus out\n");
            }
        }
        if (poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents != 0) {
            char buffer[64];
            if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                break;
        }
    }
    XCloseDisplay(display);
    return 0;
}
