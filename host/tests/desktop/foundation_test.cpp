// The host foundation on a real display: the main window of the real binary, and the bridge,
// local storage and navigation guard through the probe (the real start-up and GTK backend with
// a small test site).
#include <X11/Xatom.h>
#include <gtest/gtest.h>

#include "desktop_session.hpp"

namespace tavren::desktop {
namespace {

namespace fs = std::filesystem;

fs::path probe_binary() {
    return TAVREN_PROBE_BINARY;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// How many colours a screenshot of the window has: 1 for a blank one.
int colour_count(::Window window, const fs::path& file) {
    screenshot(window, file);
    const auto count = image_info(file, "%k");
    return count.empty() ? 0 : std::stoi(count);
}

class Desktop : public testing::Test {
  protected:
    // Starts `binary` in the private home and waits for its window titled `title`.
    ::Window start(const fs::path& binary, const std::string& title, const std::string& name) {
        child_.emplace(std::vector<std::string>{binary.string()}, home_.env(), home_.root(), name);
        const ::Window found = wait_for_window(x_, *child_, "com.tavren.app", title);
        EXPECT_NE(found, 0u) << "no window \"" << title << "\"; stderr:\n" << child_->err();
        return found;
    }

    bool printed(const std::string& line) {
        return wait_until([&] { return contains(child_->out(), line + "\n"); });
    }

    void close_and_expect_exit_zero(::Window window) {
        x_.close(window);
        EXPECT_EQ(child_->wait_exit(), std::optional<int>(0)) << child_->err();
    }

    // Clicks at a point of the window, given as a fraction of its size.
    void click(::Window window, double fx, double fy) {
        const auto geometry = x_.geometry(window);
        ASSERT_TRUE(geometry);
        const auto x = std::to_string(static_cast<int>(geometry->width * fx));
        const auto y = std::to_string(static_cast<int>(geometry->height * fy));
        ASSERT_TRUE(xdotool({"mousemove", "--window", std::to_string(window), x, y, "click", "1"}));
    }

    IsolatedHome home_;
    XSession x_;
    std::optional<Child> child_;
};

TEST_F(Desktop, MainWindowOpensAtItsSizeAndKeepsItsMinimum) {
    const auto window = start(tavren_binary(), "Tavren", "tavren");
    ASSERT_NE(window, 0u);
    std::optional<Geometry> geometry;
    EXPECT_TRUE(wait_until([&] {
        geometry = x_.geometry(window);
        return geometry && geometry->width == 1200 && geometry->height == 800;
    })) << "geometry "
        << (geometry ? geometry->width : 0) << "x" << (geometry ? geometry->height : 0);

    // The user drags it smaller than allowed: it stops at 800 x 600.
    ASSERT_TRUE(xdotool({"windowsize", std::to_string(window), "300", "200"}));
    EXPECT_TRUE(wait_until([&] {
        geometry = x_.geometry(window);
        return geometry && geometry->width != 1200;
    }));
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->width, 800);
    EXPECT_EQ(geometry->height, 600);

    // Started in an empty home, it made its data directory there.
    EXPECT_TRUE(wait_until([&] { return fs::is_directory(home_.data_dir() / "webview"); }));
}

TEST_F(Desktop, MainWindowShowsTheInterface) {
    const auto window = start(tavren_binary(), "Tavren", "tavren");
    ASSERT_NE(window, 0u);
    const auto shot = home_.root() / "main-window.png";
    int colours = 0;
    EXPECT_TRUE(wait_until([&] { return (colours = colour_count(window, shot)) > 16; }))
        << "the window shows " << colours << " colours; see " << shot;
}

// Closing the main window ends Tavren with status 0, and an open quick-capture window goes
// with it.
TEST_F(Desktop, ClosingTheMainWindowEndsTavren) {
    const auto window = start(tavren_binary(), "Tavren", "tavren");
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(xdotool({"key", "super+alt+n"}));
    ASSERT_TRUE(wait_until([&] { return !x_.find("com.tavren.app", "").empty(); }))
        << "no quick-capture window; stderr:\n"
        << child_->err();
    close_and_expect_exit_zero(window);
    EXPECT_TRUE(x_.find("com.tavren.app").empty());
}

TEST_F(Desktop, PagesCallTheHostThroughTheRealBridge) {
    const auto window = start(probe_binary(), "Tavren", "probe");
    ASSERT_NE(window, 0u);
    EXPECT_TRUE(printed("ready")) << child_->out() << child_->err();
    const auto out = child_->out();
    EXPECT_TRUE(contains(out, "Capturing memory: through the real bridge\n"));
    EXPECT_TRUE(contains(out, "Capturing memory: resolved with null\n"));
    EXPECT_TRUE(contains(out,
                         "Capturing memory: rejected: invalid argument `width` for command "
                         "`resize_quick_capture`: expected a number, found a string\n"))
        << out;
    // The page's own attempt to leave for an outside address went nowhere.
    EXPECT_FALSE(contains(out, "Opened:")) << out;
}

TEST_F(Desktop, LocalStorageSurvivesARestart) {
    auto window = start(probe_binary(), "Tavren", "probe-first");
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(printed("ready")) << child_->err();
    EXPECT_TRUE(contains(child_->out(), "Capturing memory: stored: nothing\n"));
    close_and_expect_exit_zero(window);
    ASSERT_TRUE(wait_until([&] { return !webkit_helpers_running(home_.root() / "home"); }));

    window = start(probe_binary(), "Tavren", "probe-second");
    ASSERT_NE(window, 0u);
    EXPECT_TRUE(printed("Capturing memory: stored: kept across restarts")) << child_->out();
}

TEST_F(Desktop, ExternalLinksGoToTheSystemOpener) {
    const auto window = start(probe_binary(), "Tavren", "probe");
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(printed("ready"));
    click(window, 0.5, 0.4);  // the link
    EXPECT_TRUE(printed("Opened: https://example.org/")) << child_->out();
}

TEST_F(Desktop, DragRegionsMoveTheWindow) {
    const auto window = start(probe_binary(), "Tavren", "probe");
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(printed("ready"));
    const auto before = x_.geometry(window);
    ASSERT_TRUE(before);
    const auto id = std::to_string(window);
    // A press on the strip itself (its left end, away from its label), then the pointer held
    // 100 px right and 70 px down of it until the window follows. The page asks the host to
    // start the move after the press, and the window manager takes the pointer over after that:
    // on a busy machine a move made at once is over before anyone follows it, and a release
    // before the page has asked ends the press with nothing to move. The pointer is put at the
    // same place on the screen again and again (a pixel apart, so each time is a move), and
    // the window follows the whole way from the press whenever the window manager takes over.
    ASSERT_TRUE(xdotool({"mousemove", "--window", id, "20", "20", "mousedown", "1"}));
    bool nearer = false;
    const bool followed = repeat_until(
        [&] {
            nearer = !nearer;
            xdotool({"mousemove", std::to_string(before->x + (nearer ? 119 : 120)),
                     std::to_string(before->y + (nearer ? 89 : 90))});
        },
        [&] {
            const auto now = x_.geometry(window);
            return now && now->x > before->x && now->y > before->y;
        });
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    EXPECT_TRUE(followed) << "the window never followed the held pointer";
    std::optional<Geometry> after;
    EXPECT_TRUE(wait_until([&] {
        after = x_.geometry(window);
        return after && after->x > before->x && after->y > before->y &&
               after->x <= before->x + 100 && after->y <= before->y + 70;
    })) << "moved from "
        << before->x << "," << before->y << " to " << (after ? after->x : 0) << ","
        << (after ? after->y : 0);
}

// confirm() and prompt() are the program's own dialogs, titled with its name over its window:
// Enter accepts, Escape cancels, and a prompt hands back what was typed.
TEST_F(Desktop, PageDialogsAreTheProgramsOwn) {
    const auto window = start(probe_binary(), "Tavren", "probe");
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(printed("ready"));
    const auto id = std::to_string(window);
    const auto dialog = [&] {
        ::Window found = 0;
        wait_until([&] {
            for (auto w : x_.find("com.tavren.app", "Tavren"))
                if (w != window)
                    found = w;
            return found != 0;
        });
        return found;
    };
    const auto answer = [&](const char* key, std::vector<std::string> keys, const char* said) {
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", id}));
        ASSERT_TRUE(xdotool({"key", key}));
        const auto shown = dialog();
        ASSERT_NE(shown, 0u) << "no dialog for " << key;
        ASSERT_TRUE(wait_until([&] { return x_.active() == shown; }));
        keys.insert(keys.begin(), "key");
        ASSERT_TRUE(xdotool(keys));
        EXPECT_TRUE(printed(said)) << child_->out();
        EXPECT_TRUE(wait_until([&] { return x_.find("com.tavren.app", "Tavren").size() == 1; }));
    };
    answer("c", {"Return"}, "confirm: true");
    answer("c", {"Escape"}, "confirm: false");
    answer("p", {"End", "a", "b", "Return"}, R"(prompt: "https://ab")");
    answer("p", {"Escape"}, "prompt: null");
}

TEST_F(Desktop, APageOfAnotherOriginGetsNoAnswer) {
    const auto window = start(probe_binary(), "Tavren", "probe");
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(printed("ready"));
    click(window, 0.5, 0.8);  // the button
    EXPECT_TRUE(printed("Foreign page: no answer")) << child_->out() << child_->err();
    EXPECT_FALSE(contains(child_->out(), "from a foreign page"));
}

// The bridge answers the main frame of the program's own page (the first lines), and no
// sub-frame gets a document to call it from: neither one of the program's own origin nor one
// of another origin that the main frame itself could go to.
TEST_F(Desktop, OnlyTheMainFrameHoldsADocument) {
    const auto window = start(probe_binary(), "Tavren", "probe");
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(printed("ready")) << child_->out() << child_->err();
    const auto out = child_->out();
    EXPECT_TRUE(contains(out, "Capturing memory: through the real bridge\n")) << out;
    EXPECT_TRUE(contains(out, "Capturing memory: sub-frames: blank, blank\n")) << out;
    EXPECT_FALSE(contains(out, "from a sub-frame")) << out;
    EXPECT_FALSE(contains(out, "from a foreign sub-frame")) << out;
    EXPECT_FALSE(contains(out, "a foreign sub-frame ran")) << out;
}

// The card's page in a web process too busy to send its call made on losing the focus as the
// window hid (the probe's card page holds it 3 s) until the next press has shown the window
// again. That call comes from the page the window has replaced since: it leaves the card shown.
TEST_F(Desktop, ALateCallOfTheCardsReplacedPageLeavesTheShownCardAlone) {
    ASSERT_NE(start(probe_binary(), "Tavren", "probe"), 0u);
    ASSERT_TRUE(printed("ready")) << child_->out() << child_->err();
    const auto cards = [&] { return x_.find("com.tavren.app", ""); };
    const auto press = [&](const char* x) {
        return xdotool({"mousemove", "--sync", x, "400"}) && xdotool({"key", "super+alt+n"});
    };
    ASSERT_TRUE(press("600"));
    ASSERT_TRUE(wait_until([&] { return cards().size() == 1; })) << child_->err();
    const ::Window card = cards().front();
    ASSERT_TRUE(printed("Capturing memory: card page 1")) << child_->out();
    ASSERT_TRUE(wait_until([&] { return x_.active() == card; }));

    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_TRUE(wait_until([&] { return cards().empty(); }));
    ASSERT_TRUE(press("700"));
    ASSERT_TRUE(wait_until([&] { return cards().size() == 1; }));
    // The fresh page loads only once the old one has sent its late call, which the host has
    // taken by the time it prints the fresh page's line.
    ASSERT_TRUE(printed("Capturing memory: card page 2")) << child_->out();
    EXPECT_EQ(cards(), std::vector<::Window>{card});
}

}  // namespace
}  // namespace tavren::desktop
