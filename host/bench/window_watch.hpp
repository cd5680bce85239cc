// One window, watched and clicked through an X connection of its own, for figures timed to the
// frame: when its pixels change on screen (XDamage: what the user sees, however the program drew
// it), what they are then, and a click whose time is the moment it is sent (XTest).
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "desktop_session.hpp"

namespace tavren::bench {

using desktop::At;

class WindowWatch {
  public:
    explicit WindowWatch(::Window window);
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Reports each update of the window's pixels from now on to `updated`, once it is whole,
    // with the time it was (steady clock, ns), until `done` holds; `done` is asked at least
    // every 2 ms between updates. Reports less than 3 ms apart are one update (a frame drawn by
    // several requests).
    void follow(const std::function<void(long long at)>& updated,
                const std::function<bool()>& done);
    // Follows until no update has come for `quiet` (or `limit` has passed): the window holds
    // still, fades and hover changes done.
    void settle(std::chrono::milliseconds quiet, std::chrono::seconds limit);
    // The time (steady clock, ns) of the first update from now on after which `shows` holds:
    // the frame that brought it, however late the look at its pixels ends. Now when it holds
    // already; nullopt when it has not held within `limit`.
    std::optional<long long> first_frame_where(const std::function<bool()>& shows,
                                               std::chrono::seconds limit);

    // The pixels of `area` (window coordinates) as they are on screen now: every `step`-th pixel
    // both ways, red, green and blue bytes; empty when the window cannot be read.
    std::vector<unsigned char> sample(desktop::Geometry area, int step) const;

    // Moves the pointer to `at`; clicks there. The click's time (steady clock, ns): when it was
    // sent.
    void point(At at);
    long long click(At at);

  private:
    At on_screen(At at) const;
    Display* display_;
    ::Window window_;
    Damage damage_ = 0;
    int damage_event_ = 0;
};

}  // namespace tavren::bench
