// What a search of the demo data promises: each query's best hit is the moment its words name,
// and queries of nonsense or of words the store does not hold find nothing at all.
#include <set>

#include <gtest/gtest.h>

#include "demo/demo_data.hpp"
#include "engine/search.hpp"
#include "engine/store.hpp"

namespace memoryd {
namespace {

constexpr Millis kNow = 1766000000000;

// The engine is built after the store is filled and declared after it, so it is destroyed first
// and does not outlive the store it was built on.
struct Demo {
    std::unique_ptr<Store> store = Store::open(":memory:");
    std::unique_ptr<SearchEngine> search;
    Demo() {
        store->add(make_demo_dataset({.now = kNow, .screenshots = false}));
        search = std::make_unique<SearchEngine>(*store);
    }
};

// Built on first use and shared by the tests of this process, which therefore must only read from
// it.
Demo& demo() {
    static Demo instance;
    return instance;
}

SearchAnswer find(const std::string& text) {
    SearchRequest request;
    request.text = text;
    // Three pages of ten: the near-copies test needs at least 20 hits to compare the first page
    // with what follows.
    request.k = 30;
    return demo().search->search(request);
}

std::string top_title(const std::string& text) {
    const auto answer = find(text);
    if (answer.hits.empty()) {
        return "(nothing)";
    }
    const auto found = demo().store->snapshots(std::vector{answer.hits.front().row});
    return found.empty() ? "(unknown row)" : found.front().snapshot.title;
}

struct Expectation {
    const char* query;
    const char* top_hit_holds;
};

// Only the TEST_P below runs on this class; the plain TESTs of the same name take no parameter.
class Relevance : public testing::TestWithParam<Expectation> {};

TEST_P(Relevance, TheBestHitIsTheMomentTheWordsName) {
    const std::string title = top_title(GetParam().query);
    // The title only has to contain the text, but upper and lower case count: "Form check" does
    // not match "form check".
    EXPECT_NE(title.find(GetParam().top_hit_holds), std::string::npos)
        << GetParam().query << " -> " << title;
}

INSTANTIATE_TEST_SUITE_P(
    Demo, Relevance,
    testing::Values(Expectation{"lentil curry", "coconut lentil curry"},
                    Expectation{"replication lag", "replication"},
                    Expectation{"rust lifetimes", "lifetimes"},
                    Expectation{"url shortener", "URL shortener"},
                    Expectation{"deadlift form", "Form check"},
                    Expectation{"postmortem", "Postmortem"},
                    Expectation{"duolingo portuguese", "Duolingo Portuguese"},
                    Expectation{"sprint retrospective", "retrospective"},
                    Expectation{"promotion packet", "Promo packet"},
                    Expectation{"lisbon half marathon", "Lisbon half-marathon"},
                    Expectation{"zfs disk", "ZFS disk"},
                    Expectation{"what did I read about consensus", "consensus"}));

TEST(Relevance, NonsenseAndAbsentWordsFindNothing) {
    // Besides invented words the list holds misspellings such as "postmortm": a near miss in
    // spelling must not be answered with the nearest moment.
    for (const char* query : {"zzzqqq", "asdf qwerty", "xylophone", "qvx jkzw plorb",
                              "wibblewobble", "marathn trainng", "jellyfn", "postmortm"}) {
        const auto answer = find(query);
        EXPECT_TRUE(answer.hits.empty()) << query << " found " << top_title(query);
        EXPECT_EQ(answer.total, 0U) << query;
    }
}

TEST(Relevance, NearCopiesDoNotCrowdTheFirstPageAndStayReachable) {
    // Every run of the half-marathon plan has a "Training log entry for <day>" page.
    const auto answer = find("half marathon training plan");
    ASSERT_GE(answer.hits.size(), 20U);
    std::vector<std::int64_t> rows;
    for (const auto& hit : answer.hits) {
        rows.push_back(hit.row);
    }
    // The moments come back in the order of the rows asked for, so the index i below is still the
    // rank of the hit.
    const auto found = demo().store->snapshots(rows);
    std::size_t logs_first = 0, logs_later = 0;
    std::set<std::string> episodes_first;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const bool log = found[i].snapshot.title.starts_with("Training log entry");
        (i < 10 ? logs_first : logs_later) += log ? 1 : 0;
        if (i < 10) {
            episodes_first.insert(found[i].snapshot.episode_id);
        }
    }
    // At most three logs among the first ten, yet at least three after them: near copies are moved
    // down, not dropped.
    EXPECT_LE(logs_first, 3U);
    EXPECT_GE(logs_later, 3U);
    EXPECT_GE(episodes_first.size(), 5U);
    // Whoever sorts by similarity keeps the order.
    for (std::size_t i = 1; i < answer.hits.size(); ++i) {
        // Strictly falling, because equal similarities would let another sort swap two hits.
        EXPECT_LT(answer.hits[i].similarity, answer.hits[i - 1].similarity) << i;
    }
}

TEST(Relevance, AMomentRevisitedInAnEpisodeIsFoundOnce) {
    const auto answer = find("design");
    ASSERT_FALSE(answer.hits.empty());
    std::vector<std::int64_t> rows;
    for (const auto& hit : answer.hits) {
        rows.push_back(hit.row);
    }
    std::set<std::pair<std::string, std::string>> pages;
    for (const auto& s : demo().store->snapshots(rows)) {
        // emplace reports false for a pair already seen. The same title may appear again in
        // another episode, but not twice in one.
        EXPECT_TRUE(pages.emplace(s.snapshot.episode_id, s.snapshot.title).second)
            << s.snapshot.title;
    }
}

}  // namespace
}  // namespace memoryd
