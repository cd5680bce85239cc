// Tavren in a Wayland session: the real binary under weston's headless back end, with a private
// session bus that has no services but what the test starts (the fake portal). Wayland has no
// way for a test to read another client's windows, so the windows are read off the program's
// own protocol traffic (WAYLAND_DEBUG): each toplevel it creates, whom it is a child of, and
// that its surfaces get drawn.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "desktop_session.hpp"

namespace tavren::desktop {
namespace {

namespace fs = std::filesystem;

fs::path fake_portal_binary() {
    return TAVREN_FAKE_PORTAL_BINARY;
}

// A program on PATH, by its full path (the test's children are started without a PATH search).
std::string on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
    while (!dirs.empty()) {
        const auto end = dirs.find(':');
        const auto candidate = fs::path(dirs.substr(0, end)) / name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        dirs = end == std::string_view::npos ? "" : dirs.substr(end + 1);
    }
    return name;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class WaylandSession : public testing::Test {
  protected:
    void SetUp() override {
        runtime_ = home_.root() / "runtime";
        fs::create_directories(runtime_);
        fs::permissions(runtime_, fs::perms::owner_all);

        // A bus with nothing to activate: no real portal can answer in the fake one's place.
        const auto config = home_.root() / "bus.conf";
        std::ofstream(config) << R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=)" << runtime_.string()
                              << R"(</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>)";
        bus_.emplace(
            std::vector<std::string>{on_path("dbus-daemon"), "--config-file=" + config.string(),
                                     "--print-address=1", "--nofork"},
            std::vector<std::string>{}, home_.root(), "bus");
        ASSERT_TRUE(wait_until([&] { return bus_->out().find('\n') != std::string::npos; }))
            << bus_->err();
        bus_address_ = bus_->out().substr(0, bus_->out().find('\n'));

        weston_.emplace(std::vector<std::string>{on_path("weston"), "--backend=headless-backend.so",
                                                 "--socket=tavren-test", "--width=1280",
                                                 "--height=800", "--idle-time=0"},
                        session_env(), home_.root(), "weston");
        ASSERT_TRUE(wait_until([&] { return fs::exists(runtime_ / "tavren-test"); }))
            << weston_->err();
    }

    // home_.env() already points XDG_RUNTIME_DIR at runtime_, where the bus and compositor live.
    std::vector<std::string> session_env() const {
        auto env = home_.env();
        env.insert(env.end(), {"DBUS_SESSION_BUS_ADDRESS=" + bus_address_,
                               "WAYLAND_DISPLAY=tavren-test", "DISPLAY=", "NO_AT_BRIDGE=1"});
        return env;
    }

    void start_portal(std::vector<std::string> args = {}) {
        args.insert(args.begin(), fake_portal_binary().string());
        portal_.emplace(args, session_env(), home_.root(), "portal");
        ASSERT_TRUE(wait_until([&] { return portal_->out().find("ready") != std::string::npos; }))
            << portal_->err();
    }

    void start_tavren() {
        auto env = session_env();
        env.emplace_back("WAYLAND_DEBUG=client");
        tavren_.emplace(std::vector<std::string>{tavren_binary().string()}, env, home_.root(),
                        "tavren");
    }

    // Toplevels the program has created, and the ones among them made children of another.
    std::size_t toplevels() { return count(tavren_->err(), ".get_toplevel("); }
    // (Objects read "xdg_toplevel@31" or, in newer libwayland, "xdg_toplevel#31".)
    std::size_t child_toplevels() { return count(tavren_->err(), ".set_parent(xdg_toplevel"); }
    // A surface of the program's has been given a picture to show.
    bool drawn() { return tavren_->err().find(".attach(wl_buffer") != std::string::npos; }

    IsolatedHome home_;
    fs::path runtime_;
    std::string bus_address_;
    std::optional<Child> bus_, weston_, portal_, tavren_;
};

TEST_F(WaylandSession, ThePortalsShortcutOpensTheCardOverTheMainWindow) {
    ASSERT_NO_FATAL_FAILURE(start_portal());
    ASSERT_NO_FATAL_FAILURE(start_tavren());
    ASSERT_TRUE(wait_until([&] { return toplevels() == 1 && drawn(); }))
        << tavren_->err().substr(0, 4000);
    // The stored shortcut (the default), asked for in the portal's trigger form.
    ASSERT_TRUE(wait_until([&] {
        return portal_->out().find("BindShortcuts quick-capture LOGO+ALT+n\n") != std::string::npos;
    })) << portal_->out();
    EXPECT_EQ(count(portal_->out(), "CreateSession\n"), 1u);
    EXPECT_TRUE(wait_until([&] {
        return tavren_->err().find("Quick-capture shortcut bound by the desktop: Super+Alt+N\n") !=
               std::string::npos;
    }));

    ASSERT_EQ(::kill(portal_->pid(), SIGUSR1), 0);
    EXPECT_TRUE(wait_until([&] { return toplevels() == 2 && child_toplevels() == 1; }))
        << portal_->out();
    EXPECT_TRUE(tavren_->running());
}

TEST_F(WaylandSession, WithoutAPortalTheShortcutFailsClearlyAndTheMainWindowOpens) {
    ASSERT_NO_FATAL_FAILURE(start_tavren());
    EXPECT_TRUE(wait_until([&] {
        return tavren_->err().find(
                   "Failed to register shortcut: the desktop offers no "
                   "global-shortcuts portal") != std::string::npos;
    }));
    EXPECT_TRUE(wait_until([&] { return toplevels() == 1 && drawn(); }));
    EXPECT_TRUE(tavren_->running());
}

TEST_F(WaylandSession, ARefusedOrDeclinedBindIsReportedOnce) {
    for (const auto& [flag, reason] :
         {std::pair{"--refuse", "the desktop's global-shortcuts portal refused it"},
          std::pair{"--decline", "the desktop's confirmation was declined"}}) {
        ASSERT_NO_FATAL_FAILURE(start_portal({flag}));
        ASSERT_NO_FATAL_FAILURE(start_tavren());
        const std::string line = std::string("Failed to register shortcut: ") + reason + "\n";
        EXPECT_TRUE(wait_until([&] { return tavren_->err().find(line) != std::string::npos; }))
            << flag;
        EXPECT_EQ(count(tavren_->err(), "Failed to register shortcut"), 1u) << flag;
        EXPECT_TRUE(wait_until([&] { return toplevels() == 1; }));
        EXPECT_TRUE(tavren_->running());
        tavren_.reset();
        portal_.reset();
    }
}

}  // namespace
}  // namespace tavren::desktop
