// Tavren's main window while the user works, walked the same way in each run of the windows
// benchmark: how smoothly it draws while the user scrolls the home page and the memories
// results, opens a memory's picture, zooms and pans the timeline; and how soon a memory's
// detail is on screen after the click that opens it. The window benchmark runs it with
// compositing off and on, interleaved, and prints the two beside each other.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <filesystem>
#include <vector>

#include "desktop_session.hpp"

namespace tavren::bench {

enum Interaction { home_scroll, results_scroll, viewer_opens, timeline_zoom, timeline_pan };
inline constexpr std::size_t kInteractions = 5;

// The intervals (ms) between the page's animation frames and between the window's updates on
// screen while the user worked.
struct Frames {
    std::vector<double> page, screen;
    void add(const Frames& more) {
        page.insert(page.end(), more.page.begin(), more.page.end());
        screen.insert(screen.end(), more.screen.begin(), more.screen.end());
    }
};

// One detail opened by a click, each figure in ms since the click: its heading and its picture
// drawn on screen (the later of the two is when the detail is drawn), and the page's own
// moments (heading in the page, picture loaded and decoded, the frame after both).
struct DetailOpen {
    double heading_on_screen = 0, drawn = 0;
    double page_heading = 0, page_picture = 0, page_frame = 0;
};

struct WorkRun {
    std::array<Frames, kInteractions> frames;
    DetailOpen first;         // the first after start, from home's "Jump Back In"
    DetailOpen later;         // another entry of "Jump Back In"
    DetailOpen from_results;  // a card of the memories page's results, after a search
};

// What a walk does: everything, or only the three detail opens (no scrolling, viewer or
// timeline; their frames stay empty), for a quick look at the detail's figures alone.
enum class WalkSteps { all, detail_opens };

// Walks the main window `window` of `tavren` (started, its home page drawn), which prints the
// bench host's page moments; files of the walk go to `dir`. Throws std::runtime_error when a
// step never shows what it waits for.
WorkRun work_in(desktop::XSession& x, desktop::Child& tavren, ::Window window,
                const std::filesystem::path& dir, WalkSteps steps = WalkSteps::all);

// The figures of the runs in both modes, off beside on with their ratio: the detail opens, and
// (unless `steps` left them out) the frames while the user works.
void print_work_tables(const std::vector<WorkRun>& off, const std::vector<WorkRun>& on,
                       WalkSteps steps = WalkSteps::all);

}  // namespace tavren::bench
