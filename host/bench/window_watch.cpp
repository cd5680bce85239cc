/*
 * Times a window's redraws by turning the X server's damage reports into whole updates, and sends
 * it pointer input over the same connection. One event loop does the waiting; settling and looking
 * for a first frame only hand it different callbacks. Callers give window coordinates, which are
 * translated to the root window's before input is faked.
 */
#include "window_watch.hpp"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <stdexcept>

#include "readings.hpp"

namespace tavren::bench {

WindowWatch::WindowWatch(::Window window) : display_(XOpenDisplay(nullptr)), window_(window) {
    if (display_ == nullptr)
        throw std::runtime_error("cannot open the X display");
    int damage_error = 0, major = 0, minor = 0, xtest_event = 0, xtest_error = 0;
    if (XDamageQueryExtension(display_, &damage_event_, &damage_error) == 0 ||
        XTestQueryExtension(display_, &xtest_event, &xtest_error, &major, &minor) == 0) {
        // Closed by hand, since the destructor does not run when the constructor throws.
        XCloseDisplay(display_);
        throw std::runtime_error("the X server lacks XDamage or XTest");
    }
    // This level reports only when the damage goes from empty to non-empty, so `follow` has to
    // empty it after each report to hear of the next.
    damage_ = XDamageCreate(display_, window_, XDamageReportNonEmpty);
    XSync(display_, False);
}

WindowWatch::~WindowWatch() {
    XDamageDestroy(display_, damage_);
    XCloseDisplay(display_);
}

void WindowWatch::follow(const std::function<void(long long)>& updated,
                         const std::function<bool()>& done) {
    // A frame may reach the screen in several requests (strips, tiles), each reported: it is
    // whole once the reports pause, and it counts from the last of them.
    constexpr long long same_frame_ns = 3'000'000;
    long long last_report = 0;
    bool drawing = false;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    while (true) {
        bool damaged = false;
        // Drained completely before the poll below, which sees only the socket and not events Xlib
        // has already queued.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            damaged |= event.type == damage_event_ + XDamageNotify;
        }
        if (damaged) {
            // Emptied at once, so the next drawing is reported again.
            XDamageSubtract(display_, damage_, None, None);
            XFlush(display_);
            last_report = now_ns();
            drawing = true;
        }
        // Reports read at 10, 11.5 and 12 ms make one update, handed over at 15 ms or soon after
        // with the time 12 ms.
        if (drawing && now_ns() - last_report >= same_frame_ns) {
            drawing = false;
            updated(last_report);
        }
        // Not asked while an update is still being gathered, so that update is delivered before
        // the loop can end.
        if (!drawing && done())
            return;
        ::poll(&connection, 1, 1);
    }
}

void WindowWatch::settle(std::chrono::milliseconds quiet, std::chrono::seconds limit) {
    const long long quiet_ns = std::chrono::nanoseconds(quiet).count();
    const long long until = now_ns() + std::chrono::nanoseconds(limit).count();
    // Starts at now, so a window that never changes settles after `quiet` alone.
    long long last = now_ns();
    follow([&](long long at) { last = at; },
           [&] {
               const long long now = now_ns();
               return now - last >= quiet_ns || now >= until;
           });
}

std::optional<long long> WindowWatch::first_frame_where(const std::function<bool()>& shows,
                                                        std::chrono::seconds limit) {
    if (shows())
        return now_ns();
    const long long until = now_ns() + std::chrono::nanoseconds(limit).count();
    std::optional<long long> found;
    follow(
        [&](long long at) {
            // `at` was taken before `shows` reads the pixels, so the cost of that check stays out
            // of the result.
            if (!found && shows())
                found = at;
        },
        [&] { return found || now_ns() >= until; });
    return found;
}

std::vector<unsigned char> WindowWatch::sample(desktop::Geometry area, int step) const {
    const auto image = desktop::grab(display_, window_, area);
    std::vector<unsigned char> out;
    if (!image)
        return out;
    // `step` must be positive or the loops would not advance. A 10 by 6 area with step 4 gives 3
    // columns and 2 rows, 18 bytes.
    for (int y = 0; y < area.height; y += step) {
        for (int x = 0; x < area.width; x += step) {
            const unsigned long p = XGetPixel(image.get(), x, y);
            out.insert(out.end(),
                       {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                        static_cast<unsigned char>(p)});
        }
    }
    return out;
}

At WindowWatch::on_screen(At at) const {
    int x = 0, y = 0;
    ::Window child = None;
    // Asked of the server on each call, so a window that has moved is still hit.
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), at.x, at.y, &x, &y,
                          &child);
    return {x, y};
}

void WindowWatch::point(At at) {
    const At there = on_screen(at);
    XTestFakeMotionEvent(display_, -1, there.x, there.y, CurrentTime);
    // Waits until the server has handled the motion, so `click` starts its clock with the pointer
    // already in place.
    XSync(display_, False);
}

long long WindowWatch::click(At at) {
    point(at);
    // Read before the button events are queued; the flush then sends them without waiting for a
    // reply.
    const long long sent = now_ns();
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
    return sent;
}

}  // namespace tavren::bench
