// A note written in the real main window, with a table and a picture, is there again after
// Tavren is closed and started anew. Driven as a user would: the pointer for the page's
// controls, the keyboard inside the note (Tab and Shift+Tab reach the toolbar and the picture
// placeholder), GTK's own file chooser for the picture. The screenshot of the note after the
// restart is kept beside the test's build, for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "desktop_session.hpp"
#include "memory_service.hpp"

namespace tavren::desktop {
namespace {

namespace fs = std::filesystem;

// The picture: blue with an amber disc, so it is plain to see and to find in a screenshot.
constexpr const char* kPictureBlue = "#3b82f6";

void pause(Clock::duration time) {
    std::this_thread::sleep_for(time);
}

class NoteWindow {
  public:
    NoteWindow(XSession& x, ::Window window) : x_(x), window_(std::to_string(window)) {}

    void click(int x, int y, Clock::duration settle = 1s) {
        ASSERT_TRUE(xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y),
                             "click", "1"}));
        pause(settle);
    }
    void keys(std::initializer_list<const char*> names, Clock::duration settle = 400ms) {
        for (const char* name : names) {
            ASSERT_TRUE(xdotool({"key", "--clearmodifiers", name}));
            pause(150ms);
        }
        pause(settle);
    }
    void type(const std::string& text) {
        ASSERT_TRUE(xdotool({"type", "--delay", "30", text}));
        pause(400ms);
    }
    // The page scrolled to its end, where the notes section is.
    void scroll_to_end() {
        ASSERT_TRUE(xdotool({"mousemove", "--window", window_, "400", "400"}));
        for (int i = 0; i < 25; ++i)
            ASSERT_TRUE(xdotool({"click", "5"}));
        pause(800ms);
    }
    // Memories, a search, the first result's detail, scrolled down to its notes.
    void open_first_memory() {
        click(304, 43, 2s);  // the "Memories" entry of the header
        click(600, 740);     // the search field in the dock
        type("code review");
        keys({"Return"}, 3s);
        click(600, 200, 3s);  // the first result
        scroll_to_end();
    }

  private:
    XSession& x_;
    std::string window_;
};

// The fraction of a screenshot's pixels that are (nearly) this colour.
double share_of(const fs::path& shot, const std::string& colour) {
    const auto out =
        command_output("convert '" + shot.string() + "' -fuzz 3% -fill black +opaque '" + colour +
                       "' -fill white -opaque '" + colour + "' -format '%[fx:mean]' info:");
    return out.empty() ? 0.0 : std::stod(out);
}

// Whether the web view's stored local storage, anywhere under `dir`, holds `text` (kept one
// byte a character, or two).
bool storage_holds(const fs::path& dir, const std::string& text) {
    std::string wide;
    for (char c : text)
        wide += std::string{c, '\0'};
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(dir, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file())
            continue;
        std::ifstream file(it->path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        if (bytes.find(text) != std::string::npos || bytes.find(wide) != std::string::npos)
            return true;
    }
    return false;
}

TEST(Notes, ANoteWithATableAndAPictureSurvivesARestart) {
    IsolatedHome home;
    PagesMemoryService service(home.root());
    XSession x;
    const auto picture = home.root() / "picture.png";
    ASSERT_TRUE(command_output("convert -size 1200x800 'xc:" + std::string(kPictureBlue) +
                               "' -fill '#f59e0b' -draw 'circle 600,400 600,200' '" +
                               picture.string() + "' && echo made")
                    .starts_with("made"));

    {
        Child tavren = start_tavren(home, kSchemes[0]);
        const ::Window window = wait_for_window(x, tavren, "com.tavren.app", "Tavren");
        ASSERT_NE(window, 0u) << tavren.err();
        pause(3s);
        NoteWindow note(x, window);
        note.open_first_memory();
        note.click(406, 629, 2s);  // "Add your first note": the new note takes the keyboard
        note.type("Trip plan -- booked");
        note.keys({"Return"});

        // Shift+Tab from the note: Delete selection, (Cell background, disabled outside a
        // table), Insert image, Insert table.
        note.keys({"shift+Tab", "shift+Tab", "shift+Tab", "Return"}, 1s);
        note.type("Day");
        // In the table: Delete selection, then Cell background; its panel opens on "None",
        // and "Blue" is the sixth swatch.
        note.keys({"shift+Tab", "shift+Tab", "Return"}, 800ms);
        note.keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Return"}, 800ms);

        // After the table: an image block, its placeholder reached with Tab, GTK's file chooser.
        note.keys({"ctrl+End"});
        note.keys({"shift+Tab", "shift+Tab", "Return"}, 1s);
        note.keys({"Tab", "Return"}, 2s);
        note.keys({"ctrl+l"}, 500ms);
        note.type(picture.string());
        note.keys({"Return"}, 3s);

        // Saved as it was made: the store holds the note before Tavren is closed.
        ASSERT_TRUE(wait_until([&] { return storage_holds(home.data_dir(), "Trip plan"); }, 20s))
            << tavren.err();
        pause(2s);
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", std::to_string(window)}));
        ASSERT_TRUE(xdotool({"key", "alt+F4"}));
        ASSERT_TRUE(tavren.wait_exit(15s)) << tavren.err();
    }
    pause(2s);

    Child tavren = start_tavren(home, kSchemes[0]);
    const ::Window window = wait_for_window(x, tavren, "com.tavren.app", "Tavren");
    ASSERT_NE(window, 0u) << tavren.err();
    pause(3s);
    NoteWindow note(x, window);
    note.open_first_memory();

    const auto shot = home.root() / "note.png";
    double blue = 0, tint = 0;
    const bool shown = wait_until(
        [&] {
            screenshot(window, shot);
            blue = share_of(shot, kPictureBlue);
            // "Blue" over the white page: rgba(135, 206, 235, 0.2) on #fff.
            tint = share_of(shot, "#e7f5fb");
            return blue > 0.02 && tint > 0.002;
        },
        20s);
    const auto kept = fs::current_path() / "note-after-restart.png";
    std::error_code ignored;
    fs::copy_file(shot, kept, fs::copy_options::overwrite_existing, ignored);
    EXPECT_TRUE(shown) << "picture blue " << blue << ", cell tint " << tint
                       << " of the window; see " << kept << "\n"
                       << tavren.err();
    EXPECT_TRUE(storage_holds(home.data_dir(), "Trip plan"));
}

}  // namespace
}  // namespace tavren::desktop
