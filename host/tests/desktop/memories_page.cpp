/*
 * Drives the page with xdotool and judges what shows by colours in the latest screenshot. The
 * searching and opening steps remember a picture, act, then wait until the window has left it and
 * holds still with the expected content. The two checks take no screenshot themselves, so one must
 * have been taken first.
 */
#include "memories_page.hpp"

namespace tavren::desktop {

void MemoriesPage::click(At at) {
    const auto id = std::to_string(window_);
    xdotool({"mousemove", "--window", id, "--sync", std::to_string(at.x), std::to_string(at.y)});
    xdotool({"click", "1"});
}

bool MemoriesPage::cards_shown() {
    return pictures_.pixel(kCardEdge.x, kCardEdge.y) != scheme_.background;
}

bool MemoriesPage::detail_shown() {
    return !cards_shown() && pictures_.colours(kScreenshotBox) > 64;
}

bool MemoriesPage::search(const std::string& query) {
    // With no earlier picture to leave, stillness and the thumbnail's colours decide.
    if (!pictures_.settles_away_from({}, [&] { return pictures_.colours(kHomeThumbnail) > 32; }))
        return false;
    const auto home_page = pictures_.remember("home-page");
    click(kMemoriesEntry);
    if (!pictures_.settles_away_from(home_page, [&] {
            return pictures_.colours(kHomeThumbnail) == 1 && pictures_.colours(kEmptyState) > 2;
        })) {
        return false;
    }
    const auto empty = pictures_.remember("empty");
    click(kSearchInput);
    xdotool({"type", "--delay", "20", query});
    xdotool({"key", "Return"});
    return pictures_.settles_away_from(empty, [&] { return cards_shown(); });
}

bool MemoriesPage::open_first_result() {
    const auto results = pictures_.remember("results-before-detail");
    click(kFirstCard);
    return pictures_.settles_away_from(results, [&] { return detail_shown(); });
}

}  // namespace tavren::desktop
