// Benchmark: from the global shortcut's key press to a focused input in a freshly created
// quick-capture window, beside the floor of this machine: a bare GTK window with an empty web
// view opened by the same press. Each window is destroyed again (Escape) before the next press,
// so every press creates its window anew. Runs on a display of its own (scripts/with-display).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "desktop_session.hpp"

using namespace tavren::desktop;

namespace {

std::string bare_webview_binary() {
    return BARE_WEBVIEW_BINARY;
}
std::string bench_host_binary() {
    return BENCH_HOST_BINARY;
}

constexpr int presses = 20;
constexpr int warm_up_presses = 1;

// The values of the lines "<prefix> <ns>" in the text, in order.
std::vector<long long> stamps(const std::string& text, const std::string& prefix) {
    std::vector<long long> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(prefix + " "))
            out.push_back(std::stoll(line.substr(prefix.size())));
    }
    return out;
}

// How many web processes the program has started (WebKit's helpers are its children).
int web_processes(pid_t parent) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // pid (comm) state ppid ...: the name may hold spaces, so read from its closing ")".
        const auto close = line.rfind(')');
        const auto open = line.find('(');
        if (close == std::string::npos || open == std::string::npos)
            continue;
        std::istringstream rest(line.substr(close + 2));
        char state = 0;
        pid_t ppid = 0;
        rest >> state >> ppid;
        if (ppid == parent &&
            line.substr(open + 1, close - open - 1).starts_with("WebKitWebProces"))
            ++count;
    }
    return count;
}

long long now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Series {
    std::vector<double> ms;
    double median() const {
        auto sorted = ms;
        std::ranges::sort(sorted);
        const size_t n = sorted.size();
        return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double min() const { return *std::ranges::min_element(ms); }
    double max() const { return *std::ranges::max_element(ms); }
};

[[noreturn]] void fail(const std::string& what, const Child& child) {
    std::cerr << "quick-capture bench: " << what << "\n" << child.err() << std::endl;
    std::exit(1);
}

// The first moment the new window shows something at its centre (it reads as black until its
// web view has drawn).
struct Drawn {
    XSession& x;
    std::function<::Window()> window;
    bool operator()() const {
        const ::Window shown = window();
        if (shown == None)
            return false;
        const auto size = x.geometry(shown);
        if (!size)
            return false;
        const auto centre = x.pixel(shown, size->width / 2, size->height / 2);
        return centre && (*centre & 0xffffff) != 0;
    }
};

// Presses the shortcut `warm_up + presses` times at changing pointer positions, waits after
// each press for a line of every one of `moments` and for the window to be drawn, sends Escape
// and waits for the window to be gone. The times are from the press to each moment; "drawn"
// is when the window first showed its content.
std::map<std::string, Series> measure(Child& child, const std::vector<std::string>& moments,
                                      const Drawn& drawn,
                                      const std::function<void()>& before_press) {
    std::map<std::string, Series> series;
    for (int i = 0; i < warm_up_presses + presses; ++i) {
        before_press();
        const int x = 500 + 200 * (i % 3);
        xdotool({"mousemove", "--sync", std::to_string(x), "400"});
        const long long pressed = now_ns();
        xdotool({"key", "super+alt+n"});
        std::map<std::string, std::vector<long long>> seen;
        long long drawn_at = 0;
        const auto deadline = Clock::now() + 30s;
        bool finished = false;
        while (!finished && Clock::now() < deadline) {
            if (drawn_at == 0 && drawn())
                drawn_at = now_ns();
            const std::string out = child.out();
            for (const auto& moment : moments)
                seen[moment] = stamps(out, moment);
            finished = drawn_at != 0 && std::ranges::all_of(moments, [&](const auto& moment) {
                           return static_cast<int>(seen[moment].size()) > i;
                       });
            std::this_thread::sleep_for(2ms);
        }
        if (!finished)
            fail("press " + std::to_string(i + 1) + " never finished", child);
        if (i >= warm_up_presses) {
            for (const auto& moment : moments)
                series[moment].ms.push_back((seen[moment][i] - pressed) / 1e6);
            series["drawn"].ms.push_back((drawn_at - pressed) / 1e6);
        }
        xdotool({"key", "Escape"});
        if (!wait_until([&] { return drawn.window() == None; }, 10s))
            fail("the window did not close", child);
    }
    return series;
}

}  // namespace

int main() {
    IsolatedHome home;
    XSession x;

    // The user's other application, in front whenever the shortcut is pressed.
    Child other({other_app_binary().string(), "--class", "org.example.Other"}, {}, home.root(),
                "other");
    if (!wait_until([&] { return !x.find("org.example.Other").empty(); })) {
        fail("the other application did not appear", other);
    }
    const ::Window other_window = x.find("org.example.Other").front();
    auto bring_other_to_front = [&] {
        xdotool({"windowactivate", "--sync", std::to_string(other_window)});
        wait_until([&] { return x.active() == other_window; });
    };

    std::map<std::string, Series> floor;
    {
        Child bare({bare_webview_binary()}, home.env(), home.root(), "floor");
        if (!wait_until([&] { return bare.out().find("ready") != std::string::npos; })) {
            fail("the floor program did not start", bare);
        }
        const Drawn drawn{x, [&] {
                              auto windows = x.find("Tavren-bench-floor");
                              return windows.empty() ? None : windows.front();
                          }};
        floor = measure(bare, {"opened"}, drawn, bring_other_to_front);
    }

    std::map<std::string, Series> capture;
    {
        Child host({bench_host_binary()}, home.env(), home.root(), "tavren");
        if (!wait_until([&] { return !x.find("com.tavren.app", "Tavren").empty(); }, 30s)) {
            fail("Tavren did not start", host);
        }
        // Measured as a user meets it: start-up has settled, and with it the web process
        // started ahead for the quick-capture window (the main window has the other).
        if (!wait_until([&] { return web_processes(host.pid()) >= 2; }, 30s)) {
            fail("the web process for the quick-capture window was never started", host);
        }
        const Drawn drawn{x, [&] {
                              auto windows = x.find("com.tavren.app", "");
                              return windows.empty() ? None : windows.front();
                          }};
        capture = measure(host, {"page_started", "input_focused"}, drawn, bring_other_to_front);
    }

    std::printf(
        "\nQuick capture: shortcut press to focused input (median of %d presses, after %d "
        "warm-up)\n",
        presses, warm_up_presses);
    std::printf("| %-44s | %9s | %9s | %9s |\n", "measure", "median", "min", "max");
    std::printf("|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str(), std::string(11, '-').c_str());
    auto row = [](const char* name, const Series& s) {
        std::printf("| %-44s | %6.1f ms | %6.1f ms | %6.1f ms |\n", name, s.median(), s.min(),
                    s.max());
    };
    const Series& focused = capture["input_focused"];
    const Series& started = capture["page_started"];
    Series page;
    for (size_t i = 0; i < focused.ms.size(); ++i)
        page.ms.push_back(focused.ms[i] - started.ms[i]);
    row("floor: bare GTK window + empty web view", floor["opened"]);
    row("quick-capture window, input focused", focused);
    row("  of which: press to the page's first script", started);
    row("  of which: first script to focused input", page);
    const double ratio = focused.median() / floor["opened"].median();
    std::printf("| %-44s | %8.2fx | %9s | %9s |\n", "ratio to the floor (aim: at most 1.5x)", ratio,
                "", "");
    row("the card first drawn on screen", capture["drawn"]);
    std::printf(
        "(the page waits a fixed 100 ms before it focuses its input; without a GPU,\n"
        " WebKit's DMA-BUF renderer adds the wait for the card's first frame)\n");
    return 0;
}
