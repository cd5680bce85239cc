// The memories page in the real main window, against the memory service on the pages' port:
// search, open a memory, view its screenshot full-size, walk on through similar memories and
// back to the same results, by mouse and by keyboard. The screenshots of each step are kept
// beside the test's build, for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "desktop_session.hpp"
#include "memory_service.hpp"

namespace tavren::desktop {
namespace {

namespace fs = std::filesystem;

// Places in the 1200 x 800 window (window coordinates). The page column starts at x 32.
struct At {
    int x, y;
};
constexpr At kMemoriesEntry{304, 44};  // "Memories" in the header's navigation
constexpr At kSearchInput{600, 747};   // the search bar in the dock
constexpr At kFirstCard{600, 200};     // the first result card (y 141 to 264)
constexpr At kScreenshot{407, 424};    // the detail's screenshot, centred in the main column
constexpr At kFirstSimilarTile{986, 380};
constexpr At kViewAll{1100, 253};         // in the similar panel's header
constexpr At kFirstListedCard{600, 250};  // the first card of the similar list, below the trail
constexpr At kHomeButton{48, 114};        // the breadcrumb trail's home button
constexpr At kViewerCorner{10, 400};      // beside the enlarged image: the viewer's dark layer
// Inside the left edge of a card of a list (results y 141 to 264, similar list y 193 to 316);
// in a detail view it is left of the screenshot, on the page's background.
constexpr At kCardEdge{36, 240};

// The page region below the header, less the overlay scrollbar at the right edge, which fades.
constexpr const char* kPageRegion = "1160x620+0+80";
// The detail's screenshot box in the main column.
constexpr const char* kScreenshotBox = "640x400+87+224";
// Where the home page shows its first picture; the memories page draws nothing there.
constexpr const char* kHomeThumbnail = "128x96+152+184";
// Where the memories page's empty state sits.
constexpr const char* kEmptyState = "560x160+320+320";

class Journey {
  public:
    Journey(const Scheme& scheme, const std::string& run)
        : scheme_(scheme), run_(run), service_(home_.root()), tavren_(start_tavren(home_, scheme)) {
        window_ = wait_for_window(x_, tavren_, "com.tavren.app", "Tavren");
    }

    ::Window window() const { return window_; }
    const Scheme& scheme() const { return scheme_; }
    std::string log() const { return tavren_.err(); }

    void click(At at) {
        const auto id = std::to_string(window_);
        xdotool(
            {"mousemove", "--window", id, "--sync", std::to_string(at.x), std::to_string(at.y)});
        xdotool({"click", "1"});
    }

    // A fresh screenshot of the window.
    void shot() { screenshot(window_, current_); }
    int colours(const char* crop) {
        const auto count = image_info(current_, "%k", crop);
        return count.empty() ? 0 : std::stoi(count);
    }
    std::string pixel(At at) {
        return image_info(current_,
                          "%[pixel:p{" + std::to_string(at.x) + "," + std::to_string(at.y) + "}]");
    }

    // Whether a list of cards shows rather than a detail.
    bool cards_shown() { return pixel(kCardEdge) != scheme_.background; }
    bool detail_shown() { return !cards_shown() && colours(kScreenshotBox) > 64; }

    // The page region of the current screenshot, kept under `name` to compare with later.
    fs::path remember(const std::string& name) {
        const auto picture = home_.root() / (name + ".png");
        command_output("convert '" + current_.string() + "' -crop " + kPageRegion +
                       " +repage -scale 25% '" + picture.string() + "'");
        return picture;
    }

    // Whether the page region shows what `earlier` showed. WebKit draws its tiles anew after a
    // change, with glyph edges a little different; at a quarter of the size those differences
    // vanish while any other card, scroll position or focus ring still shows.
    bool looks_like(const fs::path& earlier) {
        const auto now = remember("now");
        const auto differing = command_output("compare -metric AE -fuzz 8% '" + earlier.string() +
                                              "' '" + now.string() + "' null: 2>&1");
        return differing.substr(0, differing.find_last_not_of(" \n") + 1) == "0";
    }

    // Waits until the page region shows something other than `before` (anything, when empty)
    // and holds still across two screenshots (fades done, no spinner turning), then checks
    // `ready` on that picture.
    bool settles_away_from(const fs::path& before, const std::function<bool()>& ready) {
        fs::path previous;
        return wait_until(
            [&] {
                shot();
                const bool still = !previous.empty() && looks_like(previous) &&
                                   (before.empty() || !looks_like(before));
                previous = remember("previous");
                return still && ready();
            },
            30s);
    }

    // Keeps the current screenshot as memories-<run>-<step>.png in the working directory.
    fs::path keep(const std::string& step) {
        const auto kept = fs::current_path() / ("memories-" + run_ + "-" + step + ".png");
        std::error_code ignored;
        fs::copy_file(current_, kept, fs::copy_options::overwrite_existing, ignored);
        return kept;
    }

    // Opens the memories page and searches the demo data for "code review".
    bool search() {
        // The window opens on the home page; its pictures show once it is ready for input.
        if (!settles_away_from({}, [&] { return colours(kHomeThumbnail) > 32; }))
            return false;
        const auto home_page = remember("home-page");
        click(kMemoriesEntry);
        if (!settles_away_from(home_page, [&] {
                return colours(kHomeThumbnail) == 1 && colours(kEmptyState) > 2;
            })) {
            return false;
        }
        const auto empty = remember("empty");
        click(kSearchInput);
        xdotool({"type", "--delay", "20", "code review"});
        xdotool({"key", "Return"});
        return settles_away_from(empty, [&] { return cards_shown(); });
    }

  private:
    Scheme scheme_;
    std::string run_;
    IsolatedHome home_;
    PagesMemoryService service_;
    XSession x_;
    Child tavren_;
    ::Window window_ = 0;
    fs::path current_ = home_.root() / "current.png";
};

class MemoriesJourney : public testing::TestWithParam<Scheme> {};

TEST_P(MemoriesJourney, ByMouseSearchOpenEnlargeFollowSimilarAndHomeRestoresTheResults) {
    Journey journey(GetParam(), GetParam().name);
    ASSERT_NE(journey.window(), 0u) << journey.log();

    ASSERT_TRUE(journey.search()) << "no results; see " << journey.keep("results") << "\n"
                                  << journey.log();
    journey.keep("results");
    const auto results = journey.remember("results");

    journey.click(kFirstCard);
    ASSERT_TRUE(journey.settles_away_from(results, [&] { return journey.detail_shown(); }))
        << "no detail with its screenshot; see " << journey.keep("detail");
    journey.keep("detail");
    const auto detail = journey.remember("detail");

    // The viewer covers the window with its dark layer; Escape takes it away again.
    journey.click(kScreenshot);
    ASSERT_TRUE(wait_until([&] {
        journey.shot();
        const auto corner = journey.pixel(kViewerCorner);
        return corner != journey.scheme().background && journey.colours("600x400+300+200") > 64;
    })) << "no image viewer; see "
        << journey.keep("viewer");
    std::this_thread::sleep_for(400ms);  // its 200 ms fade
    journey.shot();
    journey.keep("viewer");
    xdotool({"key", "Escape"});
    ASSERT_TRUE(wait_until([&] {
        journey.shot();
        return journey.pixel(kViewerCorner) == journey.scheme().background;
    })) << "the viewer stayed; see "
        << journey.keep("viewer-closed");

    // A similar tile opens that memory; "View All" lists all of them; a card of the list opens.
    journey.click(kFirstSimilarTile);
    ASSERT_TRUE(journey.settles_away_from(detail, [&] { return journey.detail_shown(); }))
        << "the similar tile opened nothing; see " << journey.keep("similar-detail");
    const auto similar_detail = journey.remember("similar-detail");
    journey.click(kViewAll);
    ASSERT_TRUE(journey.settles_away_from(similar_detail, [&] { return journey.cards_shown(); }))
        << "no similar list; see " << journey.keep("similar-list");
    journey.keep("similar-list");
    const auto similar_list = journey.remember("similar-list");
    journey.click(kFirstListedCard);
    ASSERT_TRUE(journey.settles_away_from(similar_list, [&] { return journey.detail_shown(); }))
        << "the listed card opened nothing; see " << journey.keep("listed-detail");

    // Home: the results exactly as they were left.
    journey.click(kHomeButton);
    EXPECT_TRUE(wait_until([&] {
        journey.shot();
        return journey.looks_like(results);
    })) << "the results came back changed; see "
        << journey.keep("results-again");
}

INSTANTIATE_TEST_SUITE_P(Schemes, MemoriesJourney, testing::ValuesIn(kSchemes),
                         [](const auto& info) { return std::string(info.param.name); });

// From the search input, Shift+Tab reaches the last card shown; Enter opens it, Tab reaches the
// trail's home button, Enter goes back: the same card has the focus again, scrolled as before.
TEST(MemoriesKeyboard, OpenACardAndComeBackToIt) {
    Journey journey(kSchemes[0], "keyboard");
    ASSERT_NE(journey.window(), 0u) << journey.log();
    ASSERT_TRUE(journey.search()) << "no results; see " << journey.keep("results") << "\n"
                                  << journey.log();
    const auto results = journey.remember("results");

    xdotool({"key", "shift+Tab"});
    ASSERT_TRUE(journey.settles_away_from(results, [] { return true; }))
        << "Shift+Tab focused nothing; see " << journey.keep("last-card");
    journey.keep("last-card");
    const auto focused_card = journey.remember("focused-card");

    xdotool({"key", "Return"});
    ASSERT_TRUE(journey.settles_away_from(focused_card, [&] { return journey.detail_shown(); }))
        << "Enter opened nothing; see " << journey.keep("detail");
    const auto detail = journey.remember("detail");

    xdotool({"key", "Tab"});
    ASSERT_TRUE(journey.settles_away_from(detail, [] { return true; }))
        << "Tab did not reach the home button; see " << journey.keep("home-button");
    journey.keep("home-button");
    xdotool({"key", "Return"});
    EXPECT_TRUE(wait_until([&] {
        journey.shot();
        return journey.looks_like(focused_card);
    })) << "the focus did not come back to the card; see "
        << journey.keep("back");
}

}  // namespace
}  // namespace tavren::desktop
