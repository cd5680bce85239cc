// A note written in the real main window, with a table and a picture, is there again after
// Tavren is closed and started anew. Driven as a user would: the pointer for the page's
// controls, the keyboard inside the note (Tab and Shift+Tab reach the toolbar and the picture
// placeholder), GTK's own file chooser for the picture. The screenshot of the note after the
// restart is kept beside the test's build, for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop_session.hpp"
#include "memories_page.hpp"
#include "memory_service.hpp"
#include "page_pictures.hpp"

namespace tavren::desktop {
namespace {

namespace fs = std::filesystem;

// The picture: blue with an amber disc, so it is plain to see and to find in a screenshot.
constexpr const char* kPictureBlue = "#3b82f6";

// The main window on a memory's detail. Each step waits for what the page then shows: keys
// sent together are handled in their order, so a step waits only where the page answers a key
// after a moment (a panel that opens, a block that is inserted, the focus that follows it).
class NoteWindow {
  public:
    NoteWindow(XSession& x, ::Window window, const fs::path& dir)
        : x_(x), window_(window), pictures_(window, dir), page_(window, pictures_, kSchemes[0]) {}

    PagePictures& pictures() { return pictures_; }

    // Memories, a search, the first result's detail, scrolled down to its notes.
    bool open_first_memory() {
        if (!page_.search("code review") || !page_.open_first_result())
            return false;
        return step([&] {
            xdotool({"mousemove", "--window", std::to_string(window_), "400", "400"});
            xdotool({"click", "--repeat", "25", "--delay", "20", "5"});
        });
    }

    // Does `act` and waits until the page shows something else and holds still.
    bool step(const std::function<void()>& act) {
        pictures_.shot();
        const auto before = pictures_.remember("before-step");
        act();
        return pictures_.settles_away_from(before);
    }
    bool click(int x, int y) {
        return step([&] {
            xdotool({"mousemove", "--window", std::to_string(window_), std::to_string(x),
                     std::to_string(y), "click", "1"});
        });
    }
    static void keys(std::vector<std::string> names) {
        names.insert(names.begin(), {"key", "--clearmodifiers"});
        xdotool(names);
    }
    static void type(const std::string& text) { xdotool({"type", "--delay", "30", text}); }

    // Waits for a window other than the main one to have the focus (a dialog); None when none
    // came. Whether the main one has it.
    ::Window dialog() {
        ::Window found = None;
        wait_until([&] {
            found = x_.active() != window_ ? x_.active() : None;
            return found != None;
        });
        return found;
    }
    bool main_active() { return x_.active() == window_; }
    // Whether a GTK dialog shows its own background (Adwaita's, in the light scheme) at its
    // foot, and then holds still.
    bool drawn(::Window dialog) {
        return wait_until([&] {
                   const auto at = x_.geometry(dialog);
                   return at &&
                          (x_.pixel(dialog, 4, at->height - 4).value_or(0) & 0xffffff) == 0xf6f5f4;
               }) &&
               still(dialog);
    }
    bool still(::Window dialog) {
        const auto at = x_.geometry(dialog);
        return at && x_.still_pixels(dialog, {0, 0, at->width, at->height}).has_value();
    }

  private:
    XSession& x_;
    ::Window window_;
    PagePictures pictures_;
    MemoriesPage page_;
};

// The fraction of a screenshot's pixels that are (nearly) this colour.
double share_of(const fs::path& shot, const std::string& colour) {
    const auto out =
        command_output("convert '" + shot.string() + "' -fuzz 3% -fill black +opaque '" + colour +
                       "' -fill white -opaque '" + colour + "' -format '%[fx:mean]' info:");
    return out.empty() ? 0.0 : std::stod(out);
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
        NoteWindow note(x, window, home.root());
        ASSERT_TRUE(note.open_first_memory())
            << "no detail; see " << note.pictures().keep("note-detail.png");
        // "Add your first note": the new note takes the keyboard.
        ASSERT_TRUE(note.click(406, 629))
            << "no note; see " << note.pictures().keep("note-added.png");

        // Shift+Tab from the note: Delete selection, (Cell background, disabled outside a
        // table), Insert image, Insert table.
        ASSERT_TRUE(note.step([&] {
            note.type("Trip plan -- booked");
            note.keys({"Return", "shift+Tab", "shift+Tab", "shift+Tab", "Return"});
        })) << "no table; see "
            << note.pictures().keep("note-table.png");
        // In the table: Delete selection, then Cell background; its panel opens on "None",
        // and "Blue" is the sixth swatch.
        ASSERT_TRUE(note.step([&] {
            note.type("Day");
            note.keys({"shift+Tab", "shift+Tab", "Return"});
        })) << "no colour panel; see "
            << note.pictures().keep("note-cell-panel.png");
        ASSERT_TRUE(note.step([&] { note.keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Return"}); }))
            << "no blue cell; see " << note.pictures().keep("note-blue-cell.png");

        // After the table: an image block, its placeholder reached with Tab, GTK's file chooser.
        ASSERT_TRUE(note.step([&] { note.keys({"ctrl+End", "shift+Tab", "shift+Tab", "Return"}); }))
            << "no image block; see " << note.pictures().keep("note-image-block.png");
        note.keys({"Tab", "Return"});
        const ::Window chooser = note.dialog();
        ASSERT_NE(chooser, None) << "no file chooser";
        // Ctrl+L opens its location entry once the chooser is drawn; typed before that, the
        // path would go to its search instead. It looks the typed path up as it comes and may
        // pass over an Enter until it has: Enter goes once what it shows holds still, and again
        // while it stays. A chooser still settling on a busy machine can take part of the
        // typing elsewhere (its search, its file list), so every third round types the whole
        // path into the location entry anew, in place of what it holds.
        ASSERT_TRUE(note.drawn(chooser)) << "the file chooser is not drawn";
        const auto type_path = [&] {
            note.keys({"ctrl+l", "ctrl+a"});
            note.type(picture.string());
        };
        type_path();
        int rounds = 0;
        ASSERT_TRUE(repeat_until(
            [&] {
                if (!note.still(chooser) || x.active() != chooser)
                    return;
                if (++rounds % 3 == 0)
                    type_path();
                else
                    note.keys({"Return"});
            },
            [&] { return note.main_active(); }))
            << "the file chooser stayed; see " << note.pictures().keep_now("note-chooser.png");

        // Saved as it was made: the store holds the note, picture and all, before Tavren is
        // closed.
        bool text = false, image = false;
        ASSERT_TRUE(wait_until([&] {
            text = web_storage_holds(home.data_dir(), "Trip plan");
            image = web_storage_holds(home.data_dir(), "data:image/png");
            return text && image;
        })) << "the store holds "
            << (text ? "the text" : "no text") << " and " << (image ? "the picture" : "no picture")
            << "; see " << note.pictures().keep_now("note-unsaved.png") << "\n"
            << tavren.err();
        x.close(window);
        ASSERT_TRUE(tavren.wait_exit()) << tavren.err();
    }
    ASSERT_TRUE(wait_until([&] { return !webkit_helpers_running(home.root() / "home"); }));

    Child tavren = start_tavren(home, kSchemes[0]);
    const ::Window window = wait_for_window(x, tavren, "com.tavren.app", "Tavren");
    ASSERT_NE(window, 0u) << tavren.err();
    NoteWindow note(x, window, home.root());
    ASSERT_TRUE(note.open_first_memory())
        << "no detail; see " << note.pictures().keep("note-detail.png");

    const auto shot = home.root() / "note.png";
    double blue = 0, tint = 0;
    const bool shown = wait_until([&] {
        screenshot(window, shot);
        blue = share_of(shot, kPictureBlue);
        // "Blue" over the white page: rgba(135, 206, 235, 0.2) on #fff.
        tint = share_of(shot, "#e7f5fb");
        return blue > 0.02 && tint > 0.002;
    });
    const auto kept = fs::current_path() / "note-after-restart.png";
    std::error_code ignored;
    fs::copy_file(shot, kept, fs::copy_options::overwrite_existing, ignored);
    EXPECT_TRUE(shown) << "picture blue " << blue << ", cell tint " << tint
                       << " of the window; see " << kept << "\n"
                       << tavren.err();
    EXPECT_TRUE(web_storage_holds(home.data_dir(), "Trip plan"));
}

}  // namespace
}  // namespace tavren::desktop
