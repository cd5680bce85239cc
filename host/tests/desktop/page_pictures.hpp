// Screenshots of a window's page, compared as a person would look at them, for flows that
// follow what the page shows: a step waits until the page has changed and holds still, never
// for a fixed time.
#pragma once

#include <X11/Xlib.h>

#include <filesystem>
#include <functional>
#include <string>

namespace tavren::desktop {

class PagePictures {
  public:
    // Pictures go to `dir`; `region` ("WxH+X+Y") is the part of the window compared, by default
    // the main window's page below its header, less the overlay scrollbar, which fades.
    PagePictures(::Window window, std::filesystem::path dir, std::string region = "1160x620+0+80");

    // A fresh screenshot of the window; what follows reads it.
    void shot();
    int colours(const std::string& crop);
    std::string pixel(int x, int y);

    // The region of the current screenshot, kept under `name` to compare with later.
    std::filesystem::path remember(const std::string& name);
    // Whether the region shows what `earlier` showed. WebKit draws its tiles anew after a
    // change, with glyph edges a little different; at a quarter of the size those differences
    // vanish while any other card, scroll position or focus ring still shows.
    bool looks_like(const std::filesystem::path& earlier);
    // Waits (within the flow's deadline) until the region shows something other than `before`
    // (anything, when empty) and holds still across two screenshots (fades done, no spinner
    // turning), then checks `ready` on that picture.
    bool settles_away_from(
        const std::filesystem::path& before,
        const std::function<bool()>& ready = [] { return true; });
    // Screenshots until the region holds still, whether or not it changed.
    bool settles();

    // Copies the current screenshot to `name` in the working directory (beside the test's
    // build), for a person to look at; its path.
    std::filesystem::path keep(const std::string& name) const;
    // A screenshot taken now, kept the same way: for a failure found by a wait, not by a step.
    std::filesystem::path keep_now(const std::string& name);

  private:
    ::Window window_;
    std::filesystem::path dir_, current_;
    std::string region_;
};

}  // namespace tavren::desktop
