// The memories page in the real main window, against the memory service on the pages' port:
// search, open a memory, view its screenshot full-size, walk on through similar memories and
// back to the same results, by mouse and by keyboard. The screenshots of each step are kept
// beside the test's build, for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "desktop_session.hpp"
#include "memories_page.hpp"
#include "memory_service.hpp"
#include "page_pictures.hpp"

namespace tavren::desktop {
namespace {

namespace fs = std::filesystem;

// Places in the 1200 x 800 window (window coordinates), besides the page's own
// (memories_page.hpp).
constexpr At kScreenshot{407, 424};  // the detail's screenshot, centred in the main column
constexpr At kFirstSimilarTile{986, 380};
constexpr At kViewAll{1100, 253};         // in the similar panel's header
constexpr At kFirstListedCard{600, 250};  // the first card of the similar list, below the trail
constexpr At kHomeButton{48, 114};        // the breadcrumb trail's home button
constexpr At kViewerCorner{10, 400};      // beside the enlarged image: the viewer's dark layer

class Journey {
  public:
    Journey(const Scheme& scheme, const std::string& run)
        : scheme_(scheme),
          run_(run),
          service_(home_.root()),
          tavren_(start_tavren(home_, scheme)),
          window_(wait_for_window(x_, tavren_, "com.tavren.app", "Tavren")) {}

    ::Window window() const { return window_; }
    const Scheme& scheme() const { return scheme_; }
    std::string log() const { return tavren_.err(); }

    void click(At at) { page_.click(at); }
    void shot() { pictures_.shot(); }
    int colours(const char* crop) { return pictures_.colours(crop); }
    std::string pixel(At at) { return pictures_.pixel(at.x, at.y); }
    bool cards_shown() { return page_.cards_shown(); }
    bool detail_shown() { return page_.detail_shown(); }
    fs::path remember(const std::string& name) { return pictures_.remember(name); }
    bool looks_like(const fs::path& earlier) { return pictures_.looks_like(earlier); }
    bool settles_away_from(const fs::path& before, const std::function<bool()>& ready) {
        return pictures_.settles_away_from(before, ready);
    }

    // Keeps the current screenshot as memories-<run>-<step>.png in the working directory.
    fs::path keep(const std::string& step) {
        return pictures_.keep("memories-" + run_ + "-" + step + ".png");
    }

    // Opens the memories page and searches the demo data for "incident": its moments have
    // more similar ones than the detail's panel holds, so "View All" is offered all the way.
    bool search() { return page_.search("incident"); }

  private:
    Scheme scheme_;
    std::string run_;
    IsolatedHome home_;
    PagesMemoryService service_;
    XSession x_;
    Child tavren_;
    ::Window window_;
    PagePictures pictures_{window_, home_.root()};
    MemoriesPage page_{window_, pictures_, scheme_};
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

    // The viewer covers the window with its dark layer (once its fade is done); Escape takes
    // it away again.
    journey.click(kScreenshot);
    ASSERT_TRUE(journey.settles_away_from(detail,
                                          [&] {
                                              const auto corner = journey.pixel(kViewerCorner);
                                              return corner != journey.scheme().background &&
                                                     journey.colours("600x400+300+200") > 64;
                                          }))
        << "no image viewer; see " << journey.keep("viewer");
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
