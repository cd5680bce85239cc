// The memories page in the real main window (1200 x 800), walked by pointer and keyboard: each
// step waits for what the page then shows (PagePictures), for any flow that needs a search or a
// memory's detail on the way.
#pragma once

#include <X11/Xlib.h>

#include <string>

#include "desktop_session.hpp"
#include "page_pictures.hpp"

namespace tavren::desktop {

// The page's places. Its column starts at x 32.
inline constexpr At kMemoriesEntry{304, 44};  // "Memories" in the header's navigation
inline constexpr At kSearchInput{600, 747};   // the search bar in the dock
inline constexpr At kFirstCard{600, 200};     // the first result card (y 141 to 264)
// Inside the left edge of a card of a list (results y 141 to 264, similar list y 193 to 316);
// in a detail view it is left of the screenshot, on the page's background.
inline constexpr At kCardEdge{36, 240};
// The detail's screenshot box in the main column.
inline constexpr const char* kScreenshotBox = "640x400+87+224";
// Where the home page shows its first picture; the memories page draws nothing there.
inline constexpr const char* kHomeThumbnail = "128x96+152+184";
// Where the memories page's empty state sits.
inline constexpr const char* kEmptyState = "560x160+320+320";

class MemoriesPage {
  public:
    MemoriesPage(::Window window, PagePictures& pictures, const Scheme& scheme)
        : window_(window), pictures_(pictures), scheme_(scheme) {}

    void click(At at);
    // On the current screenshot: whether a list of cards shows rather than a detail, and
    // whether a detail with its screenshot shows.
    bool cards_shown();
    bool detail_shown();

    // From the home page as the window opens: once its pictures show (it is ready for input),
    // the memories page, then a search for `query` until its results show.
    bool search(const std::string& query);
    // From the results: the first card's detail.
    bool open_first_result();

  private:
    ::Window window_;
    PagePictures& pictures_;
    Scheme scheme_;
};

}  // namespace tavren::desktop
