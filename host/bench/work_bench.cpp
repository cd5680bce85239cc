#include "work_bench.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "memories_page.hpp"
#include "page_pictures.hpp"
#include "readings.hpp"
#include "screen_checks.hpp"
#include "table.hpp"
#include "window_watch.hpp"

namespace tavren::bench {
namespace {

using desktop::Geometry;
using namespace std::chrono_literals;

// Places in the 1200 x 800 main window (window coordinates).
constexpr At kHomeNav{120, 44}, kTimelineNav{207, 44};
// Cards are clicked right of a detail's picture and above its panel of similar memories, where
// the detail they open has nothing that changes under the pointer.
constexpr At kFirstEntry{760, 200}, kSecondEntry{760, 380};  // of "Jump Back In"
constexpr At kFirstResult{760, 200};                         // of the memories page
constexpr At kOverTheList{600, 420};
constexpr At kDetailPicture{407, 424};
constexpr Geometry kHeadingArea{32, 148, 600, 56};  // a detail's title and time
// The middle of a detail's picture (87, 224, 640 x 400), where any picture fills it.
constexpr Geometry kPictureArea{247, 324, 320, 200};
// Where home shows its first picture, and a corner left of its column, blank there only.
constexpr Geometry kHomeThumbnail{152, 184, 128, 96}, kLeftOfHome{32, 100, 100, 100};
// The timeline: its first priority's dot (green once drawn), a priority, the axis's bar.
constexpr At kFirstChipDot{53, 99}, kLearningChip{768, 99}, kMiddleOfTheBar{600, 385};
constexpr At kAwayFromTheAxis{8, 700};
constexpr unsigned long kFirstChipGreen = 0x10b981;
constexpr Geometry kBar{80, 379, 1040, 12}, kPriorityPanel{640, 120, 560, 220};

// The user's inputs: a wheel turned one notch every 16 ms (as fast as a display refreshes),
// down and back up again, and a drag moved 8 px every 16 ms.
constexpr int kWheelNotches = 15;
constexpr const char* kNotchDelayMs = "16";
constexpr const char* kDragStepS = "0.016";
constexpr int kDragStepPx = 8, kDragSteps = 30;
// The user looks at the home page for a moment before the first click.
constexpr auto kLookAtHome = 2s;
// A detail is drawn once its regions stay within this share of the way from their final
// picture (the view fades in over 200 ms, so most of the fade is done by then).
constexpr double kDrawnWithin = 0.1;

std::string first_line(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

std::vector<double> milliseconds_of(const std::string& list) {
    std::vector<double> out;
    std::istringstream items(list);
    for (std::string item; std::getline(items, item, ',');) {
        if (!item.empty())
            out.push_back(std::stod(item) / 1000.0);
    }
    return out;
}

// Mean difference per colour channel: 0 for the same picture, up to 255.
double distance(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    if (a.size() != b.size() || a.empty())
        return 255;
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
    return sum / static_cast<double>(a.size());
}

struct Seen {
    long long at;
    std::vector<unsigned char> heading, picture;
};

// When a region was drawn: from which update on it stayed near its final picture. nullopt
// when it never changed from what it showed before the click.
std::optional<long long> drawn_at(const std::vector<Seen>& seen,
                                  std::vector<unsigned char> Seen::* region,
                                  const std::vector<unsigned char>& before,
                                  const std::vector<unsigned char>& final) {
    const double whole = distance(before, final);
    if (whole < 1.0)
        return std::nullopt;
    std::optional<long long> at;
    for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
        if (distance((*it).*region, final) > kDrawnWithin * whole)
            break;
        at = it->at;
    }
    return at;
}

class Walk {
  public:
    Walk(desktop::XSession& x, desktop::Child& tavren, ::Window window,
         const std::filesystem::path& dir)
        : x_(x),
          tavren_(tavren),
          window_(window),
          dir_(dir),
          watch_(window),
          pictures_(window, dir),
          page_(window, pictures_, desktop::kSchemes[0]),
          xdotool_(first_line(desktop::command_output("command -v xdotool"))) {}

    DetailOpen open_detail(At card);
    Frames wheel_over(At at);
    Frames viewer_opens(int times);
    Frames zoom(bool in);
    Frames pan();
    void back_home();
    void search(const std::string& query);
    void show_timeline();

  private:
    // The page's frames and the window's updates while xdotool gives these inputs.
    Frames frames_of(const std::vector<std::string>& input);
    void point(At at) {
        watch_.point(at);
        watch_.settle(300ms, 10s);
    }
    void click(At at) {
        desktop::xdotool({"mousemove", "--window", std::to_string(window_), "--sync",
                          std::to_string(at.x), std::to_string(at.y), "click", "1"});
    }
    // A step that never showed what it waited for: the window as it was then, for a person
    // to look at, and the end of the walk.
    void need(bool ok, const std::string& what) {
        if (ok)
            return;
        const auto shot = std::filesystem::current_path() / "work-failed.png";
        desktop::screenshot(window_, shot);
        throw std::runtime_error(what + " (the window then: " + shot.string() + ")");
    }

    desktop::XSession& x_;
    desktop::Child& tavren_;
    ::Window window_;
    std::filesystem::path dir_;
    WindowWatch watch_;
    desktop::PagePictures pictures_;
    desktop::MemoriesPage page_;
    std::string xdotool_;
};

Frames Walk::frames_of(const std::vector<std::string>& input) {
    constexpr long long tail_ns = 100'000'000;  // the last scroll step or fade, after the input
    const std::size_t told_before = values(tavren_.out(), "frame_intervals_us").size();
    std::vector<std::string> argv{xdotool_};
    argv.insert(argv.end(), input.begin(), input.end());
    std::vector<long long> updates;
    long long ended = 0;
    {
        desktop::Child driver(argv, {}, dir_, "work-input");
        watch_.follow([&](long long at) { updates.push_back(at); },
                      [&] {
                          if (ended == 0 && !driver.running())
                              ended = now_ns();
                          return ended != 0 && now_ns() - ended >= tail_ns;
                      });
    }
    // The page tells its frames 200 ms after the last input; a little longer under load.
    std::vector<std::string> told;
    need(desktop::wait_until(
             [&] {
                 told = values(tavren_.out(), "frame_intervals_us");
                 return told.size() > told_before && now_ns() - ended > 600'000'000;
             },
             20s),
         "the page told no frames for the input " + input.front() + " ...");
    Frames frames;
    for (std::size_t i = told_before; i < told.size(); ++i)
        frames.add({milliseconds_of(told[i]), {}});
    for (std::size_t i = 1; i < updates.size(); ++i)
        frames.screen.push_back((updates[i] - updates[i - 1]) / 1e6);
    return frames;
}

DetailOpen Walk::open_detail(At card) {
    constexpr long long quiet_ns = 600'000'000, limit_ns = 30'000'000'000;
    // Looked at after every update the X server reports and every 5 ms besides: some drawing
    // reaches the screen before its report does.
    constexpr long long look_ns = 5'000'000;
    point(card);
    const auto look = [&](long long at) {
        return Seen{at, watch_.sample(kHeadingArea, 2), watch_.sample(kPictureArea, 2)};
    };
    const Seen before = look(0);
    const std::size_t told_before = values(tavren_.out(), "detail_frame_us").size();
    std::vector<Seen> seen;
    const long long clicked = watch_.click(card);
    long long changed = clicked, looked = clicked, next_ask = 0, told_at = 0;
    bool told = false;
    const auto look_now = [&](long long at) {
        Seen now = look(at);
        looked = now_ns();
        const Seen& previous = seen.empty() ? before : seen.back();
        if (now.heading != previous.heading || now.picture != previous.picture) {
            seen.push_back(std::move(now));
            changed = at;
        }
    };
    watch_.follow(look_now, [&] {
        const long long now = now_ns();
        if (now - looked >= look_ns)
            look_now(now);
        if (!told && now >= next_ask) {
            told = values(tavren_.out(), "detail_frame_us").size() > told_before;
            told_at = now;
            next_ask = now + 20'000'000;
        }
        // Done once the page has told its detail drawn and the screen has held still since.
        return (told && now - std::max(changed, told_at) >= quiet_ns) || now - clicked >= limit_ns;
    });
    need(told, "the page told no detail after the click at " + std::to_string(card.x) + "," +
                   std::to_string(card.y));
    const Seen last = look(now_ns());
    const auto heading_at = drawn_at(seen, &Seen::heading, before.heading, last.heading);
    const auto picture_at = drawn_at(seen, &Seen::picture, before.picture, last.picture);
    need(heading_at && picture_at, "the detail's heading or picture was never drawn on screen");
    const std::string out = tavren_.out();
    const auto page_ms = [&](const char* name) {
        return std::stod(values(out, name).back()) / 1000.0;
    };
    DetailOpen open;
    open.heading_on_screen = (*heading_at - clicked) / 1e6;
    open.drawn = (std::max(*heading_at, *picture_at) - clicked) / 1e6;
    open.page_heading = page_ms("detail_heading_us");
    open.page_picture = page_ms("detail_picture_us");
    open.page_frame = page_ms("detail_frame_us");
    // Where the time went, for a person profiling the page: its frames since the click (a long
    // gap is the page at work) and the performance marks a debug build of the page sets.
    if (std::getenv("TAVREN_BENCH_DETAIL_TRACE") != nullptr) {
        const auto last_of = [&](const char* name) {
            const auto all = values(out, name);
            return all.empty() ? std::string("-") : all.back();
        };
        std::fprintf(stderr,
                     "detail open: heading on screen %.1f ms, drawn %.1f ms; page: heading %.1f, "
                     "picture %.1f, frame %.1f ms\n  frames (us): %s\n  marks (us): %s\n",
                     open.heading_on_screen, open.drawn, open.page_heading, open.page_picture,
                     open.page_frame, last_of("detail_frames_us").c_str(),
                     last_of("detail_marks").c_str());
    }
    return open;
}

Frames Walk::wheel_over(At at) {
    point(at);
    const std::string notches = std::to_string(kWheelNotches);
    return frames_of({"click", "--repeat", notches, "--delay", kNotchDelayMs, "5", "click",
                      "--repeat", notches, "--delay", kNotchDelayMs, "4"});
}

Frames Walk::viewer_opens(int times) {
    Frames all;
    for (int i = 0; i < times; ++i) {
        point(kDetailPicture);
        all.add(frames_of({"click", "1"}));
        desktop::xdotool({"key", "Escape"});
        watch_.settle(300ms, 10s);
    }
    return all;
}

Frames Walk::zoom(bool in) {
    point(kMiddleOfTheBar);
    return frames_of({"click", "--repeat", std::to_string(kWheelNotches), "--delay", kNotchDelayMs,
                      in ? "4" : "5"});
}

Frames Walk::pan() {
    point(kMiddleOfTheBar);
    std::vector<std::string> input{"mousedown", "1"};
    const auto step = [&](int x) {
        input.insert(input.end(),
                     {"mousemove", "--window", std::to_string(window_), std::to_string(x),
                      std::to_string(kMiddleOfTheBar.y), "sleep", kDragStepS});
    };
    for (int i = 1; i <= kDragSteps; ++i)
        step(kMiddleOfTheBar.x - i * kDragStepPx);
    for (int i = kDragSteps - 1; i >= 0; --i)
        step(kMiddleOfTheBar.x - i * kDragStepPx);
    input.insert(input.end(), {"mouseup", "1"});
    return frames_of(input);
}

void Walk::back_home() {
    click(kHomeNav);
    need(desktop::wait_until(
             [&] {
                 return colours_in(x_, window_, kHomeThumbnail) > 32 &&
                        colours_in(x_, window_, kLeftOfHome) == 1;
             },
             30s),
         "the home page did not come back");
    watch_.settle(300ms, 10s);
}

void Walk::search(const std::string& query) {
    need(page_.search(query), "the memories page showed no results for \"" + query + "\"");
    watch_.settle(300ms, 10s);
}

void Walk::show_timeline() {
    const auto chip_drawn = [&] {
        const auto dot = x_.pixel(window_, kFirstChipDot.x, kFirstChipDot.y);
        return dot && (*dot & 0xffffff) == kFirstChipGreen;
    };
    click(kTimelineNav);
    need(desktop::wait_until(chip_drawn, 30s), "the timeline page was not drawn");
    const int empty_bar = colours_in(x_, window_, kBar);
    const auto no_panel = x_.still_pixels(window_, kPriorityPanel);
    click(kLearningChip);
    need(desktop::wait_until([&] { return x_.pixels(window_, kPriorityPanel) != no_panel; }, 30s),
         "no panel below the priority");
    desktop::xdotool({"key", "Return"});
    need(desktop::wait_until([&] { return colours_in(x_, window_, kBar) > empty_bar + 8; }, 30s),
         "the priority's memories did not fill the axis");
    point(kAwayFromTheAxis);
    desktop::xdotool({"key", "Escape"});
    watch_.settle(300ms, 10s);
}

}  // namespace

WorkRun work_in(desktop::XSession& x, desktop::Child& tavren, ::Window window,
                const std::filesystem::path& dir, WalkSteps steps) {
    const bool all = steps == WalkSteps::all;
    Walk walk(x, tavren, window, dir);
    WorkRun run;
    // In front of the window the card's runs left there.
    desktop::xdotool({"windowactivate", "--sync", std::to_string(window)});
    std::this_thread::sleep_for(kLookAtHome);
    run.first = walk.open_detail(kFirstEntry);
    walk.back_home();
    if (all)
        run.frames[home_scroll] = walk.wheel_over(kOverTheList);
    run.later = walk.open_detail(kSecondEntry);
    walk.back_home();
    walk.search("incident");
    if (all)
        run.frames[results_scroll] = walk.wheel_over(kOverTheList);
    run.from_results = walk.open_detail(kFirstResult);
    if (!all)
        return run;
    run.frames[viewer_opens] = walk.viewer_opens(3);
    walk.show_timeline();
    run.frames[timeline_zoom] = walk.zoom(true);
    run.frames[timeline_pan] = walk.pan();
    run.frames[timeline_zoom].add(walk.zoom(false));
    return run;
}

// --- the tables ------------------------------------------------------------------------------

namespace {

struct WorkFigures {
    std::array<Series, kInteractions> page, screen;
    Series first, first_heading, first_page_heading, first_page_picture, first_page_frame;
    Series later, later_page_heading, from_results;

    static WorkFigures of(const std::vector<WorkRun>& runs) {
        WorkFigures f;
        for (const auto& run : runs) {
            for (std::size_t i = 0; i < kInteractions; ++i) {
                for (double v : run.frames[i].page)
                    f.page[i].add(v);
                for (double v : run.frames[i].screen)
                    f.screen[i].add(v);
            }
            f.first.add(run.first.drawn);
            f.first_heading.add(run.first.heading_on_screen);
            f.first_page_heading.add(run.first.page_heading);
            f.first_page_picture.add(run.first.page_picture);
            f.first_page_frame.add(run.first.page_frame);
            f.later.add(run.later.drawn);
            f.later_page_heading.add(run.later.page_heading);
            f.from_results.add(run.from_results.drawn);
        }
        return f;
    }
};

constexpr const char* kInteractionNames[kInteractions] = {
    "home: wheel scroll", "memories results: wheel scroll", "detail: picture viewer opens",
    "timeline: wheel zoom", "timeline: drag pan"};

// The share of display refreshes (60 Hz) in the intervals that got no frame of their own.
double dropped_share(const Series& intervals) {
    constexpr double refresh_ms = 1000.0 / 60;
    double missed = 0;
    for (double v : intervals.values)
        missed += std::max(0.0, std::round(v / refresh_ms) - 1);
    return missed / (static_cast<double>(intervals.values.size()) + missed);
}

std::string frames_cell(const Series& s, bool with_dropped) {
    if (s.empty())
        return "-";
    char text[64];
    if (with_dropped) {
        std::snprintf(text, sizeof text, "%.1f / %.1f ms / %.1f %%", s.median(), s.percentile(0.95),
                      100 * dropped_share(s));
    } else {
        std::snprintf(text, sizeof text, "%.1f / %.1f ms", s.median(), s.percentile(0.95));
    }
    return text;
}

void frames_row(const std::string& name, const Series& off, const Series& on, bool with_dropped) {
    const bool both = !off.empty() && !on.empty();
    print_row(name.c_str(), frames_cell(off, with_dropped), frames_cell(on, with_dropped),
              both ? ratio_of(off.percentile(0.95), on.percentile(0.95)) : "-");
}

}  // namespace

void print_work_tables(const std::vector<WorkRun>& off, const std::vector<WorkRun>& on,
                       WalkSteps steps) {
    const WorkFigures o = WorkFigures::of(off), n = WorkFigures::of(on);
    std::printf(
        "\nWhile the user works: Tavren (the bench host) with compositing off beside on, %zu + "
        "%zu runs in pairs A B B A after one run not counted;\na detail is drawn once its "
        "heading and picture are on screen (it fades in over 200 ms); the page's moments by "
        "its own clock\n",
        off.size(), on.size());
    print_header("figure", "off  median (min-max)", "on  median (min-max)", "off/on");
    row("first detail open after start: click -> drawn", o.first, n.first, "ms", " aim <= 300 ms");
    row("  click -> heading on screen", o.first_heading, n.first_heading, "ms");
    row("  click -> heading in the page", o.first_page_heading, n.first_page_heading, "ms");
    row("  click -> picture decoded in the page", o.first_page_picture, n.first_page_picture, "ms");
    row("  click -> the page's next frame after both", o.first_page_frame, n.first_page_frame,
        "ms");
    row("later open (Jump Back In): click -> drawn", o.later, n.later, "ms", " aim <= 300 ms");
    row("  click -> heading in the page", o.later_page_heading, n.later_page_heading, "ms");
    row("open from search results: click -> drawn", o.from_results, n.from_results, "ms",
        " aim <= 300 ms");
    if (steps != WalkSteps::all)
        return;

    std::printf(
        "\nFrame intervals while the user works, all runs pooled: median / p95 / dropped (display "
        "refreshes at 60 Hz without a frame), ratio of the p95;\npage: requestAnimationFrame in "
        "the page, from the input to 200 ms after it; screen: the window's updates (XDamage) "
        "during the input\n");
    print_header("interaction", "off  median / p95 / dropped", "on  median / p95 / dropped",
                 "off/on");
    for (std::size_t i = 0; i < kInteractions; ++i) {
        frames_row(std::string(kInteractionNames[i]) + ", page", o.page[i], n.page[i], true);
        frames_row(std::string(kInteractionNames[i]) + ", screen", o.screen[i], n.screen[i], false);
    }
}

}  // namespace tavren::bench
