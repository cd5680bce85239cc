// Benchmark of Tavren's windows beside the floor of this machine, measured in the same run:
// start-up to the main window's first paint, to the home page drawn (the page's own moment and
// the list on screen, by pixels), the memory of all the program's processes (PSS, USS and
// anonymous), and the quick-capture card from the shortcut's press (painted, caret on screen,
// focused input), the first press apart from the later ones: the first shows the card made
// ahead, hidden, once start-up settled, the later ones show it again after a close.
// `tavren` itself runs beside the bench host (which adds a reporting page script), so the
// on-screen figures show what the bench host's extra costs. TAVREN_COMPOSITING applies to all
// programs alike (the floor makes the same choice as Tavren). The floor is a bare GTK 3 +
// WebKitGTK program (bare_webview.cpp) with the same windows and every head start Tavren takes:
// its card joins a running web process the way Tavren's does (Tavren's has fetched the card
// page's files ahead; the floor's card page is inline, with no file to fetch), and is made
// ahead, hidden, at the same moment as Tavren's.
// Programs run one at a time (memory is shared between processes that run together; each start
// waits until the run before has ended to its last helper), in pairs A B B A, after a warm-up
// of one run of each program that is not counted (a fresh home's first start fills the caches
// all later ones find). Each run starts the program, waits for its main window, idles (counted
// from the first paint), opens and closes the card a number of times, and idles again. All
// runs share one private home, as one user's starts do. Chromium --app on the same built pages
// is the peer for memory.
// First paint, for every program: the first frame in which the main window holds its page's
// text, in the pages' foreground colour (the floor's page draws its line in it too), which the
// frames GTK and WebKit draw of their own while the window maps never hold. It and the list on
// screen are timed to the frame that brought them (XDamage). The card's paint: the first frame
// in which the card holds more than one colour.
// Then Tavren's main window while the user works (work_bench.hpp), with compositing off and on
// (TAVREN_COMPOSITING set for each run), in pairs A B B A of their own. Runs on a display of
// its own (scripts/with-display).
//
// TAVREN_BENCH_PAIRS (10), TAVREN_BENCH_IDLE_S (10), TAVREN_BENCH_CYCLES (20) and
// TAVREN_BENCH_WORK_PAIRS (3) change the number of pairs, the idle time before each memory
// reading, the card's open/close cycles and the number of off/on pairs while the user works;
// TAVREN_BENCH_ONLY=detail runs only the detail opens of the work runs (off and on, in pairs
// A B B A, TAVREN_BENCH_WORK_PAIRS of them, after one run not counted), a few minutes in all;
// TAVREN_BENCH_ONLY=start only the start-up and idle memory figures (the same pairs, no card
// and no peer or work runs), TAVREN_BENCH_ONLY=card those and the card's (no peer or work
// runs); TAVREN_BENCH_START_TRACE prints each bench host start's page
// moments (document, paints, fetches, marks) on the bench's clock, TAVREN_BENCH_CARD_TRACE
// each press's card page moments on the clock of the press;
// TAVREN_BENCH_HOST, TAVREN_BENCH_FLOOR and TAVREN_BENCH_DIST point at other builds of the
// programs and pages (to compare a build kept aside with the current one).
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <tuple>

#include <unistd.h>

#include "desktop_session.hpp"
#include "memory_service.hpp"
#include "readings.hpp"
#include "screen_checks.hpp"
#include "table.hpp"
#include "window_watch.hpp"
#include "work_bench.hpp"

using namespace tavren::desktop;
using namespace tavren::bench;
namespace fs = std::filesystem;

namespace {

// --- processes -------------------------------------------------------------------------------

struct ProcessInfo {
    pid_t ppid = 0, group = 0;
    char state = 0;
    std::string name;
};

std::map<pid_t, ProcessInfo> processes() {
    std::map<pid_t, ProcessInfo> out;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string dir = entry.path().filename();
        if (dir.empty() || !std::isdigit(static_cast<unsigned char>(dir[0])))
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // pid (comm) state ppid ...: the name may hold spaces, so read from its closing ")".
        const auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        std::istringstream rest(line.substr(close + 2));
        ProcessInfo info;
        rest >> info.state >> info.ppid >> info.group;
        info.name = line.substr(open + 1, close - open - 1);
        out[std::stoi(dir)] = info;
    }
    return out;
}

// The process and all its descendants.
std::vector<pid_t> tree(pid_t root) {
    const auto all = processes();
    std::vector<pid_t> out{root};
    for (size_t i = 0; i < out.size(); ++i) {
        for (const auto& [pid, info] : all) {
            if (info.ppid == out[i])
                out.push_back(pid);
        }
    }
    return out;
}

// Whether a process of the group still runs (a zombie holds no memory and does nothing).
bool group_running(pid_t group) {
    return std::ranges::any_of(processes(), [&](const auto& entry) {
        return entry.second.group == group && entry.second.state != 'Z';
    });
}

int web_processes(pid_t root) {
    const auto all = processes();
    int count = 0;
    for (pid_t pid : tree(root)) {
        auto found = all.find(pid);
        if (found != all.end() && found->second.name.starts_with("WebKitWebProces"))
            ++count;
    }
    return count;
}

// The memory of the process tree, MiB: PSS (shared pages split among their users, so it moves
// with whatever else runs on the machine), USS (pages only this tree holds) and anonymous
// memory (heaps, GL and compositing buffers).
struct Memory {
    double pss = 0, uss = 0, anonymous = 0;
};

Memory memory_of(pid_t root) {
    long long pss = 0, uss = 0, anonymous = 0;
    for (pid_t pid : tree(root)) {
        std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
        for (std::string line; std::getline(rollup, line);) {
            const auto value = [&] { return std::stoll(line.substr(line.find(':') + 1)); };
            if (line.starts_with("Pss:"))
                pss += value();
            else if (line.starts_with("Private_Clean:") || line.starts_with("Private_Dirty:"))
                uss += value();
            else if (line.starts_with("Anonymous:"))
                anonymous += value();
        }
    }
    return {pss / 1024.0, uss / 1024.0, anonymous / 1024.0};
}

// --- the X server's view ---------------------------------------------------------------------

// True once the window shows a text caret: a column of at least 12 dark pixels whose
// neighbours two pixels to either side are not dark (text, icons and the black margin of a
// transparent window without a compositor are lighter or wider).
bool caret_shown(XSession& x, ::Window window) {
    const auto size = x.geometry(window);
    if (!size || size->width <= 8 || size->height <= 12)
        return false;
    auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XImage* image =
        XGetImage(x.display(), window, 0, 0, size->width, size->height, AllPlanes, ZPixmap);
    XSync(x.display(), False);
    XSetErrorHandler(previous);
    if (image == nullptr)
        return false;
    const auto dark = [&](int px, int py) {
        const unsigned long p = XGetPixel(image, px, py);
        const double luma = 0.3 * ((p >> 16) & 0xff) + 0.59 * ((p >> 8) & 0xff) + 0.11 * (p & 0xff);
        return luma < 100;
    };
    bool found = false;
    for (int cx = 4; cx < size->width - 4 && !found; ++cx) {
        int run = 0;
        for (int cy = 0; cy < size->height && !found; ++cy) {
            run = dark(cx, cy) && !dark(cx - 2, cy) && !dark(cx + 2, cy) ? run + 1 : 0;
            found = run >= 12;
        }
    }
    XDestroyImage(image);
    return found;
}

// --- one program's run -----------------------------------------------------------------------

struct Program {
    std::string name;
    std::vector<std::string> argv;
    std::string wm_class;
    std::string main_title;
    std::optional<std::string> card_title;  // no card: a memory reading only
    bool reports_home = false;
    bool shows_list = false;            // its main window draws the home page's list
    std::vector<std::string> env = {};  // besides the private home's
};

struct Press {
    double drawn = 0, caret = 0, focused = 0;
    std::optional<double> page_started;  // a press that loaded the card's page
    std::optional<double> focus_delay;   // the page's own wait before it focuses, when it has one
};

struct Run {
    long long painted_at = 0;  // steady clock, ns
    double first_paint = 0;
    std::optional<double> home_drawn, list_on_screen;
    Memory idle, after_cycles;
    int web_processes_idle = 0;
    std::vector<Press> presses;
};

// Ends the benchmark, unwinding, so that the programs it started (the memory service, the pages'
// server, the program of the run) are stopped on the way out.
struct Failed {};
[[noreturn]] void fail(const std::string& what, const Child& child) {
    std::cerr << "windows bench: " << what << "\n" << child.err() << std::endl;
    throw Failed{};
}

struct Bench {
    XSession& x;
    const IsolatedHome& home;
    std::function<void()> bring_other_to_front;
    int idle_s, cycles;
    int run_count = 0;
    pid_t previous_group = 0;

    // A run's helpers (the web engine's processes, a browser's) end a moment after its leader;
    // a start while they still tear down would share the machine with them, and only the
    // program after them would pay.
    void settle_previous() {
        if (previous_group != 0 && !wait_until([&] { return !group_running(previous_group); }, 10s))
            std::fprintf(stderr, "windows bench: the run before still runs 10 s after its end\n");
    }

    ::Window find(const Program& p, const std::string& title) {
        auto windows = x.find(p.wm_class, title);
        return windows.empty() ? None : windows.front();
    }

    Press press_once(const Program& p, Child& child, int index) {
        bring_other_to_front();
        xdotool({"mousemove", "--sync", std::to_string(500 + 200 * (index % 3)), "400"});
        const std::size_t started_before = stamps(child.out(), "page_started").size();
        const long long pressed = now_ns();
        xdotool({"key", "super+alt+n"});
        long long drawn_at = 0, caret_at = 0;
        std::vector<long long> focused;
        const auto deadline = Clock::now() + 30s;
        while (Clock::now() < deadline) {
            const ::Window card = find(p, *p.card_title);
            if (card != None && drawn_at == 0 && painted(x, card))
                drawn_at = now_ns();
            if (card != None && drawn_at != 0 && caret_at == 0 && caret_shown(x, card))
                caret_at = now_ns();
            focused = stamps(child.out(), "input_focused");
            if (caret_at != 0 && static_cast<int>(focused.size()) > index)
                break;
            std::this_thread::sleep_for(2ms);
        }
        if (caret_at == 0 || static_cast<int>(focused.size()) <= index)
            fail(p.name + ": press " + std::to_string(index + 1) + " never finished", child);
        Press press;
        press.drawn = (drawn_at - pressed) / 1e6;
        press.caret = (caret_at - pressed) / 1e6;
        press.focused = (focused[index] - pressed) / 1e6;
        const auto started = stamps(child.out(), "page_started");
        if (started.size() > started_before)
            press.page_started = (started.back() - pressed) / 1e6;
        const auto delays = stamps(child.out(), "focus_delay_us");
        if (static_cast<int>(delays.size()) > index)
            press.focus_delay = delays[index] / 1e3;
        if (std::getenv("TAVREN_BENCH_CARD_TRACE") != nullptr)
            trace_press(p, child.out(), index, press);
        xdotool({"key", "Escape"});
        if (!wait_until([&] { return find(p, *p.card_title) == None; }, 10s))
            fail(p.name + ": the card did not close", child);
        return press;
    }

    // Where a press's time went: the page's moments on the bench's clock, ms since the press,
    // set against it by the moment the page told its input focused. A press that found its page
    // loaded already shows that load at negative times.
    static void trace_press(const Program& p, const std::string& out, int index,
                            const Press& press) {
        const auto now = values(out, "card_now_us"), marks = values(out, "card_marks");
        if (static_cast<int>(now.size()) <= index || static_cast<int>(marks.size()) <= index)
            return;
        const double offset = press.focused - std::stod(now[index]) / 1000.0;
        char started[32] = "-";
        if (press.page_started)
            std::snprintf(started, sizeof started, "%.1f", *press.page_started);
        std::fprintf(stderr,
                     "press trace, %s press %d: painted %.1f ms, page's first script %s ms, "
                     "focused %.1f ms, caret on screen %.1f ms; page's navigation began at "
                     "%.1f ms\n",
                     p.name.c_str(), index + 1, press.drawn, started, press.focused, press.caret,
                     offset);
        print_marks(marks[index], offset);
    }

    // Page moments "\"name@ms\",..." (a fetch's name holding "->ms" for its answer), each
    // shifted by `offset` onto the bench's clock, one a line.
    static void print_marks(const std::string& marks, double offset) {
        std::istringstream items(marks);
        for (std::string item; std::getline(items, item, ',');) {
            item.erase(std::remove(item.begin(), item.end(), '"'), item.end());
            const auto at = item.rfind('@');
            if (at == std::string::npos)
                continue;
            std::string name = item.substr(0, at);
            if (const auto answered = name.rfind("->"); answered != std::string::npos) {
                char end[32];
                std::snprintf(end, sizeof end, "-> %.1f",
                              std::stod(name.substr(answered + 2)) + offset);
                name = name.substr(0, answered) + " " + end;
            }
            std::fprintf(stderr, "  %8.1f  %s\n", std::stod(item.substr(at + 1)) + offset,
                         name.c_str());
        }
    }

    // Starts the program and waits for its main window to draw its page and, where it shows
    // one, its home page's list; the start-up figures go to `result`. Both are timed to the
    // frame that brought them (XDamage), the same way for every program.
    std::unique_ptr<Child> start(const Program& p, Run& result, ::Window& window) {
        settle_previous();
        const std::string log = p.name + "-" + std::to_string(++run_count);
        auto env = home.env();
        env.insert(env.end(), p.env.begin(), p.env.end());
        const long long started = now_ns();
        auto owned = std::make_unique<Child>(p.argv, env, home.root(), log);
        Child& child = *owned;
        previous_group = child.pid();
        if (!wait_until([&] { return (window = find(p, p.main_title)) != None; }, 30s))
            fail(p.name + ": the main window never appeared", child);
        WindowWatch watch(window);
        const auto shot = [&](const char* what) {
            std::system(
                ("import -window " + std::to_string(window) + " " + p.name + "-" + what + ".png")
                    .c_str());
        };
        const auto drawn = watch.first_frame_where([&] { return page_text_shown(x, window); }, 30s);
        if (!drawn) {
            shot("no-page");
            fail(p.name + ": the main window never drew its page's text", child);
        }
        result.painted_at = *drawn;
        result.first_paint = (*drawn - started) / 1e6;
        if (p.shows_list) {
            const auto list = watch.first_frame_where([&] { return list_shown(x, window); }, 20s);
            if (list)
                result.list_on_screen = (*list - started) / 1e6;
            else
                shot("no-list");
        }
        if (p.reports_home) {
            if (!wait_until([&] { return !stamps(child.out(), "home_drawn").empty(); }, 30s))
                fail(p.name + ": the home page was never drawn", child);
            result.home_drawn = (stamps(child.out(), "home_drawn").front() - started) / 1e6;
            if (std::getenv("TAVREN_BENCH_START_TRACE") != nullptr)
                trace_start(p, child.out(), result);
        }
        return owned;
    }

    // Where a start-up's time went, for a person profiling it: the page's own moments (its
    // document, paints, fetches and performance marks) on the bench's clock, ms since the
    // program started, beside what the screen showed. The page's clock is set against the
    // bench's by the moment it told the home page drawn.
    static void trace_start(const Program& p, const std::string& out, const Run& result) {
        const auto now = values(out, "page_now_us"), marks = values(out, "start_marks");
        if (now.empty() || marks.empty())
            return;
        const double offset = *result.home_drawn - std::stod(now.front()) / 1000.0;
        std::fprintf(stderr,
                     "start trace, %s: first paint %.1f ms, list on screen %s ms, home drawn "
                     "(page) %.1f ms; page's navigation began at %.1f ms\n",
                     p.name.c_str(), result.first_paint,
                     result.list_on_screen ? std::to_string(*result.list_on_screen).c_str() : "-",
                     *result.home_drawn, offset);
        print_marks(marks.front(), offset);
    }

    Run run(const Program& p) {
        Run result;
        ::Window window = None;
        const auto owned = start(p, result, window);
        Child& child = *owned;
        // Idle counts from the first paint, the one moment every program's start-up shares, so a
        // program that goes on to draw its home page does not get longer to settle.
        std::this_thread::sleep_until(
            Clock::time_point(std::chrono::nanoseconds(result.painted_at)) +
            std::chrono::seconds(idle_s));
        result.idle = memory_of(child.pid());
        result.web_processes_idle = web_processes(child.pid());
        if (p.card_title && cycles > 0) {
            for (int i = 0; i < cycles; ++i)
                result.presses.push_back(press_once(p, child, i));
            std::this_thread::sleep_for(std::chrono::seconds(idle_s));
            result.after_cycles = memory_of(child.pid());
        }
        return result;
    }

    // The program's main window while the user works (work_bench.hpp).
    WorkRun work(const Program& p, WalkSteps steps) {
        Run started;
        ::Window window = None;
        const auto child = start(p, started, window);
        try {
            return work_in(x, *child, window, home.root(), steps);
        } catch (const std::exception& e) {
            fail(p.name + ": " + e.what(), *child);
        }
    }
};

// --- the table -------------------------------------------------------------------------------

// Every run's readings of one program, pooled.
struct Figures {
    Series paint, home, list, pss, uss, anonymous, pss_after_cycles, uss_after_cycles;
    Series first_drawn, first_caret, first_focused, first_started;
    Series drawn, caret, focused, delay, set_aside;

    static Figures of(const std::vector<Run>& runs) {
        Figures f;
        for (const auto& r : runs) {
            f.paint.add(r.first_paint);
            if (r.home_drawn)
                f.home.add(*r.home_drawn);
            if (r.list_on_screen)
                f.list.add(*r.list_on_screen);
            f.pss.add(r.idle.pss);
            f.uss.add(r.idle.uss);
            f.anonymous.add(r.idle.anonymous);
            f.pss_after_cycles.add(r.after_cycles.pss);
            f.uss_after_cycles.add(r.after_cycles.uss);
            for (std::size_t i = 0; i < r.presses.size(); ++i) {
                const auto& p = r.presses[i];
                // The first press shows the card made ahead once start-up settled (or makes it,
                // when it comes before that); every later one shows the card kept since.
                if (i == 0) {
                    f.first_drawn.add(p.drawn);
                    f.first_caret.add(p.caret);
                    f.first_focused.add(p.focused);
                    if (p.page_started)
                        f.first_started.add(*p.page_started);
                    continue;
                }
                f.drawn.add(p.drawn);
                f.caret.add(p.caret);
                f.focused.add(p.focused);
                if (p.focus_delay) {
                    f.delay.add(*p.focus_delay);
                    f.set_aside.add(p.focused - *p.focus_delay);
                }
            }
        }
        return f;
    }
};

// Tavren while the user works, compositing off and on, `pairs` pairs A B B A. A first run, not
// counted, warms the memory service and the web engine's caches for the searches and details
// both modes open.
std::pair<std::vector<WorkRun>, std::vector<WorkRun>> work_pairs_of(Bench& bench,
                                                                    const Program& tavren,
                                                                    int pairs, WalkSteps steps) {
    const auto in_mode = [&](const std::string& mode) {
        Program p = tavren;
        p.name = "tavren-" + mode;
        p.env = {"TAVREN_COMPOSITING=" + mode};
        return p;
    };
    const Program off = in_mode("off"), on = in_mode("on");
    bench.work(off, steps);
    std::vector<WorkRun> offs, ons;
    for (int i = 0; i < pairs; ++i) {
        if (i % 2 == 0) {
            ons.push_back(bench.work(on, steps));
            offs.push_back(bench.work(off, steps));
        } else {
            offs.push_back(bench.work(off, steps));
            ons.push_back(bench.work(on, steps));
        }
        std::fprintf(stderr, "windows bench: work pair %d of %d done\n", i + 1, pairs);
    }
    return {offs, ons};
}

int run_bench() {
    const int pairs = setting("TAVREN_BENCH_PAIRS", 10);
    const int work_pairs = setting("TAVREN_BENCH_WORK_PAIRS", 3);
    IsolatedHome home;
    PagesMemoryService service(home.root());
    XSession x;

    // The user's other application, in front whenever the shortcut is pressed.
    Child other({other_app_binary().string(), "--class", "org.example.Other"}, {}, home.root(),
                "other");
    if (!wait_until([&] { return !x.find("org.example.Other").empty(); }))
        fail("the other application did not appear", other);
    const ::Window other_window = x.find("org.example.Other").front();

    Bench bench{x, home,
                [&] {
                    xdotool({"windowactivate", "--sync", std::to_string(other_window)});
                    wait_until([&] { return x.active() == other_window; });
                },
                setting("TAVREN_BENCH_IDLE_S", 10), setting("TAVREN_BENCH_CYCLES", 20)};

    const Program tavren{"tavren",
                         {path_setting("TAVREN_BENCH_HOST", BENCH_HOST_BINARY)},
                         "com.tavren.app",
                         "Tavren",
                         "",
                         true,
                         true};
    const std::string only = path_setting("TAVREN_BENCH_ONLY", "");
    if (!only.empty() && only != "detail" && only != "start" && only != "card") {
        std::cerr << "windows bench: TAVREN_BENCH_ONLY knows only \"detail\", \"start\" and "
                     "\"card\", not \""
                  << only << "\"\n";
        return 2;
    }
    if (only == "detail") {
        const auto [offs, ons] = work_pairs_of(bench, tavren, work_pairs, WalkSteps::detail_opens);
        print_work_tables(offs, ons, WalkSteps::detail_opens);
        return 0;
    }
    const bool start_only = only == "start", no_others = start_only || only == "card";
    if (start_only)
        bench.cycles = 0;
    // `tavren` itself, without the bench's page script and plug-in: what it costs is what the
    // bench host's figures stand for.
    const Program plain{"tavren-itself",
                        {path_setting("TAVREN_BENCH_PLAIN", TAVREN_PLAIN_BINARY)},
                        "com.tavren.app",
                        "Tavren",
                        std::nullopt,
                        false,
                        true};
    // The warm-up's Tavren run tells how Tavren's card gets its web process, so the floor's card
    // gets the same: a process started ahead of time for it, or the main window's.
    const int web_processes_idle = bench.run(tavren).web_processes_idle;
    const bool ahead = web_processes_idle >= 2;
    const Program floor{"floor",
                        {path_setting("TAVREN_BENCH_FLOOR", BARE_WEBVIEW_BINARY), "--card-process",
                         ahead ? "ahead" : "shared"},
                        "Tavren-bench-floor",
                        "floor",
                        "floor card",
                        false};
    auto tool = [](const char* name) {
        const std::string found = command_output(std::string("command -v ") + name);
        return found.substr(0, found.find('\n'));
    };
    const std::string chromium = tool("chromium"), python = tool("python3");
    const fs::path profile = home.root() / "chromium-profile";
    std::optional<Child> pages;
    std::optional<Program> peer;
    if (!no_others && !chromium.empty() && !python.empty()) {
        // The same built pages over loopback HTTP; the service answers that origin too.
        pages.emplace(
            std::vector<std::string>{python, "-m", "http.server", "--bind", "127.0.0.1", "-d",
                                     path_setting("TAVREN_BENCH_DIST", WEB_DIST_DIR), "8931"},
            std::vector<std::string>{}, home.root(), "pages");
        // Chromium refuses to run as root with its sandbox.
        std::vector<std::string> argv{chromium};
        if (geteuid() == 0)
            argv.push_back("--no-sandbox");
        peer = Program{"chromium", argv, "TavrenPeer", "Tavren", std::nullopt, false};
        peer->argv.insert(peer->argv.end(), {"--app=http://127.0.0.1:8931/home.html",
                                             "--user-data-dir=" + profile.string(),
                                             "--no-first-run", "--no-default-browser-check",
                                             "--window-size=1200,800", "--class=TavrenPeer"});
    }

    // The warm-up: one run of every program, not counted. A fresh home's first start fills the
    // caches every later start finds (GL shaders, fonts, the web engine's, the page cache),
    // and only the program that came first would pay for them.
    bench.run(floor);
    bench.run(plain);
    if (peer)
        bench.run(*peer);
    std::fprintf(stderr, "windows bench: warm-up done\n");

    std::vector<Run> ours, floors, peers, plains;
    for (int i = 0; i < pairs; ++i) {
        if (i % 2 == 0) {
            ours.push_back(bench.run(tavren));
            floors.push_back(bench.run(floor));
            plains.push_back(bench.run(plain));
        } else {
            plains.push_back(bench.run(plain));
            floors.push_back(bench.run(floor));
            ours.push_back(bench.run(tavren));
        }
        if (peer)
            peers.push_back(bench.run(*peer));
        std::fprintf(stderr, "windows bench: pair %d of %d done\n", i + 1, pairs);
    }

    std::vector<WorkRun> offs, ons;
    if (!no_others)
        std::tie(offs, ons) = work_pairs_of(bench, tavren, work_pairs, WalkSteps::all);

    const Figures our = Figures::of(ours), bare = Figures::of(floors), itself = Figures::of(plains),
                  peer_figures = Figures::of(peers);
    const char* mode = std::getenv("TAVREN_COMPOSITING");
    std::printf(
        "\nWindows: Tavren beside the floor, %zu + %zu runs in pairs A B B A (and %zu of tavren "
        "itself), %d card cycles each, after a warm-up of one run of each program, not counted;"
        "\ncompositing %s for both; the floor's card joins %s, as Tavren's does (%d web "
        "process%s at idle), and is kept between presses as Tavren's is;\nfirst paint: the "
        "frame that first holds the page's text, for every program\n",
        ours.size(), floors.size(), plains.size(), bench.cycles,
        mode != nullptr && *mode != '\0' ? mode : "auto",
        ahead ? "a web process started ahead for it" : "its main window's web process",
        web_processes_idle, web_processes_idle == 1 ? "" : "es");
    print_header();
    row("start -> main window first paint", our.paint, bare.paint, "ms", " aim <= 1.2x");
    row("  tavren itself", itself.paint, bare.paint, "ms", " aim <= 1.2x");
    row("start -> home page drawn, page's moment", our.home, bare.paint, "ms", " aim <= 1.4x");
    row("start -> list on screen (floor: first paint)", our.list, bare.paint, "ms", " aim <= 1.4x");
    row("  tavren itself", itself.list, bare.paint, "ms", " aim <= 1.4x");
    if (start_only) {
        row("PSS, all processes, main window idle", our.pss, bare.pss, "MiB", " aim <= floor + 40");
        row("  tavren itself", itself.pss, bare.pss, "MiB", " aim <= floor + 40");
        row("USS, main window idle", our.uss, bare.uss, "MiB");
        std::printf("(PSS difference to the floor: %+.1f MiB idle (tavren itself %+.1f))\n",
                    our.pss.median() - bare.pss.median(), itself.pss.median() - bare.pss.median());
        return 0;
    }
    row("first press -> card painted", our.first_drawn, bare.first_drawn, "ms");
    // Empty unless a press came before the card was made ahead (and so made it).
    row("first press that made the card -> page script", our.first_started, bare.first_started,
        "ms");
    row("first press -> caret on screen", our.first_caret, bare.first_caret, "ms");
    row("first press -> focused input (page)", our.first_focused, bare.first_focused, "ms");
    row("later press -> card painted", our.drawn, bare.drawn, "ms");
    row("later press -> caret on screen", our.caret, bare.caret, "ms", " aim <= 1.0x");
    row("later press -> focused input (page)", our.focused, bare.focused, "ms");
    row("  the page's own focus delay (100 ms asked)", our.delay, Series{}, "ms");
    row("PSS, all processes, main window idle", our.pss, bare.pss, "MiB", " aim <= floor + 40");
    row("  tavren itself", itself.pss, bare.pss, "MiB", " aim <= floor + 40");
    row("USS, main window idle", our.uss, bare.uss, "MiB");
    row("anonymous memory, main window idle", our.anonymous, bare.anonymous, "MiB");
    row("PSS, after the card's open/close cycles", our.pss_after_cycles, bare.pss_after_cycles,
        "MiB");
    row("USS, after the card's open/close cycles", our.uss_after_cycles, bare.uss_after_cycles,
        "MiB");
    if (!peers.empty()) {
        print_row("PSS idle, peer: Chromium --app, same pages", cell(our.pss, "MiB"),
                  cell(peer_figures.pss, "MiB"),
                  ratio_of(our.pss.median(), peer_figures.pss.median()), " aim <= 0.8x");
    }
    std::printf(
        "(PSS difference to the floor: %+.1f MiB idle (tavren itself %+.1f), %+.1f MiB "
        "after the cycles; USS %+.1f MiB idle)\n",
        our.pss.median() - bare.pss.median(), itself.pss.median() - bare.pss.median(),
        our.pss_after_cycles.median() - bare.pss_after_cycles.median(),
        our.uss.median() - bare.uss.median());
    if (!no_others)
        print_work_tables(offs, ons);
    return 0;
}

}  // namespace

int main() {
    try {
        return run_bench();
    } catch (const Failed&) {
        return 1;
    }
}
