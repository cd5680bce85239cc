// Forgetting: one moment, or every moment of a span, gone from every answer at once; only
// Tavren's pages and this machine's may ask.
#include <gtest/gtest.h>

#include "engine/timestamps.hpp"
#include "service_fixture.hpp"

namespace memoryd {
namespace {

using nlohmann::json;
using testing_support::body_of;
using testing_support::encoded;
using testing_support::RunningService;

// GoogleTest builds a new fixture object for each test, so each one starts its own demo service,
// and moments deleted in one test are still there for the next.
class Forgetting : public testing::Test {
  protected:
    // A request that fails outright is recorded as a failure and gives a null json, so the caller
    // goes on instead of reading an empty result. The status is not checked here: an error answer
    // comes back as its JSON body.
    json ask(const std::string& path) {
        auto result = client_.Get(path);
        EXPECT_TRUE(result) << path;
        return result ? body_of(result) : json();
    }
    // Hands back the raw result, since the tests judge the status and headers as well as the body.
    // Without `headers` no Origin is given.
    httplib::Result forget(const std::string& path, const httplib::Headers& headers = {}) {
        return client_.Delete(path, headers);
    }
    json newest(int k) {
        return ask("/snapshots/range?k=" + std::to_string(k) + "&include_stats=true")["snapshots"];
    }
    // Looks through at most 50 hits, so false means "not among the first 50". A test that relies
    // on false after a delete must first have seen true for the same query.
    bool found_by_search(const std::string& query, const std::string& id) {
        const json found = ask("/search?q=" + encoded(query) + "&k=50");
        for (const auto& hit : found["results"]) {
            if (hit["snapshot_id"] == id)
                return true;
        }
        return false;
    }

    // The client is made from the running service, so `service_` has to be declared first; members
    // are destroyed in reverse, so the client also goes before the service.
    RunningService service_{{"--demo"}};
    httplib::Client client_ = service_.client();
};

TEST_F(Forgetting, OneMomentGoesFromEveryAnswerAndItsEpisodeKeepsTheRest) {
    // A recent moment that a search for its title finds, in an episode of several.
    json moment;
    const json candidates = newest(30);
    for (const auto& candidate : candidates) {
        // An episode of one would vanish with its only moment, leaving no remaining count to
        // compare. The search must find the moment now, or not finding it after the delete would
        // prove nothing.
        if (ask("/episodes/" + candidate["episode_id"].get<std::string>())["snapshots"].size() >
                1 &&
            found_by_search(candidate["title"], candidate["snapshot_id"])) {
            moment = candidate;
            break;
        }
    }
    ASSERT_FALSE(moment.is_null());
    const std::string id = moment["snapshot_id"];
    const std::string episode = moment["episode_id"];
    const std::string title = moment["title"];
    // Keeps what follows the last slash: "screenshots/a.svg" becomes "a.svg". Without a slash,
    // rfind gives npos, adding 1 wraps to 0, and the whole string is kept.
    const std::string image = moment["image_path"].get<std::string>().substr(
        moment["image_path"].get<std::string>().rfind('/') + 1);
    // Both pictures are served before the delete, so the 404s afterwards show that it took them
    // away.
    ASSERT_EQ(client_.Get("/images/" + image)->status, 200);
    ASSERT_EQ(client_.Get("/thumbnails/" + image)->status, 200);
    const auto episode_before = ask("/episodes/" + episode)["snapshots"].size();

    auto answer = forget("/snapshots/" + id);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(body_of(answer), json({{"deleted", 1}}));

    EXPECT_EQ(client_.Get("/snapshots/" + id)->status, 404);
    EXPECT_EQ(client_.Get("/images/" + image)->status, 404);
    // Nor from the pictures made of it.
    EXPECT_EQ(client_.Get("/thumbnails/" + image)->status, 404);
    EXPECT_FALSE(found_by_search(title, id));
    EXPECT_NE(newest(1)[0]["snapshot_id"], id);
    EXPECT_EQ(ask("/episodes/" + episode)["snapshots"].size(), episode_before - 1);
    // The query has to start from a moment that still exists, so the newest one left is used, and
    // the forgotten one must not turn up among its neighbours.
    const json similar = ask(
        "/search/similar?snapshot_id=" + newest(1)[0]["snapshot_id"].get<std::string>() + "&k=100");
    for (const auto& item : similar["similar"]) {
        EXPECT_NE(item["snapshot_id"], id);
    }

    // A second delete finds nothing to forget.
    EXPECT_EQ(forget("/snapshots/" + id)->status, 404);
}

TEST_F(Forgetting, ASpanGoesWholeAndAnEpisodeLeftEmptyGoesToo) {
    const json moment = newest(1)[0];
    const std::string episode = moment["episode_id"];
    const json moments = ask("/episodes/" + episode)["snapshots"];
    // Taking front and back as the ends of the span relies on the episode listing its moments from
    // oldest to newest.
    const Millis start = *parse_instant(moments.front()["timestamp"].get<std::string>());
    // The end of a delete is exclusive, so one millisecond is added to take in the last moment.
    // With moments at 1000 and 5000, the span is 1000 up to but not including 5001.
    const Millis end = *parse_instant(moments.back()["timestamp"].get<std::string>()) + 1;
    const std::string span =
        "start=" + encoded(format_instant(start)) + "&end=" + encoded(format_instant(end));
    // The range route counts its end date in, hence `end - 1`: in the same example it counts 1000
    // to 5000, exactly the moments the delete should remove. The count has to be taken before the
    // delete.
    const auto counted = ask("/snapshots/range?start_date=" + encoded(format_instant(start)) +
                             "&end_date=" + encoded(format_instant(end - 1)) +
                             "&include_stats=true")["stats"]["total_snapshots"];

    auto answer = forget("/snapshots?" + span);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200) << answer->body;
    EXPECT_EQ(body_of(answer)["deleted"], counted);
    // The span is one of time, not of one episode, so it may also cover moments of others; the
    // count can exceed the episode's own but never fall below it.
    EXPECT_GE(counted.get<int>(), static_cast<int>(moments.size()));
    EXPECT_EQ(client_.Get("/episodes/" + episode)->status, 404);
    EXPECT_EQ(ask("/snapshots/range?start_date=" + encoded(format_instant(start)) +
                  "&end_date=" + encoded(format_instant(end - 1)))["snapshots"]
                  .size(),
              0U);
    // Repeating a span delete succeeds with a count of zero, unlike a single moment, where a
    // second delete is a 404.
    EXPECT_EQ(body_of(forget("/snapshots?" + span)), json({{"deleted", 0}}));
}

TEST_F(Forgetting, ASpanNeedsBothEndsInOrder) {
    const auto before = ask("/health")["snapshots"];
    // In turn: no ends, only a start, only an end, ends in reverse order, and ends that are no
    // dates. A missing end must not be read as open, which would forget far more than was asked.
    for (const std::string query :
         {"", "start=2026-01-01T00:00:00Z", "end=2026-01-01T00:00:00Z",
          "start=2026-02-01T00:00:00Z&end=2026-01-01T00:00:00Z", "start=soon&end=later"}) {
        SCOPED_TRACE(query);
        auto answer = forget("/snapshots?" + query);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 422) << answer->body;
    }
    // The unchanged total shows that none of the refused queries deleted anything before its 422.
    EXPECT_EQ(ask("/health")["snapshots"], before);
}

TEST_F(Forgetting, OnlyTavrenAndThisMachineMayForget) {
    const std::string id = newest(1)[0]["snapshot_id"];
    auto refused = forget("/snapshots/" + id, {{"Origin", "https://pages.example"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
    // Reading the moment back shows that the refusal came before the delete, not after it.
    EXPECT_EQ(client_.Get("/snapshots/" + id)->status, 200);

    // A browser sends this OPTIONS request before a cross-origin DELETE and goes on only if the
    // answer allows the origin and the method.
    auto preflight = [&](const std::string& origin) {
        return client_.Options("/snapshots/" + id,
                               {{"Origin", origin}, {"Access-Control-Request-Method", "DELETE"}});
    };
    auto foreign = preflight("https://pages.example");
    EXPECT_EQ(foreign->status, 403);
    EXPECT_FALSE(foreign->has_header("Access-Control-Allow-Origin"));
    auto own = preflight("tavren://localhost");
    EXPECT_EQ(own->status, 204);
    EXPECT_EQ(own->get_header_value("Access-Control-Allow-Methods"), "GET, HEAD, DELETE");
    EXPECT_EQ(own->get_header_value("Access-Control-Allow-Origin"), "tavren://localhost");

    // Uses the same id as the refused attempt, so a 200 here also confirms that the moment
    // outlived both the refusal and the preflights.
    auto answer = forget("/snapshots/" + id, {{"Origin", "tavren://localhost"}});
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), "tavren://localhost");
}

TEST_F(Forgetting, OnlyTheForgettingPathsTakeADelete) {
    for (const std::string path : {"/snapshots/range", "/search?q=x", "/health", "/recorder"}) {
        SCOPED_TRACE(path);
        auto answer = forget(path);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 405);
        // The Allow header must agree with the 405: a path that refuses DELETE may not list it.
        EXPECT_EQ(answer->get_header_value("Allow").find("DELETE"), std::string::npos);
    }
    // The reverse case: the bare /snapshots path exists for deleting a span, so reading it is
    // refused and Allow leaves out GET.
    auto read = client_.Get("/snapshots");
    EXPECT_EQ(read->status, 405);
    EXPECT_EQ(read->get_header_value("Allow"), "DELETE, OPTIONS");
}

}  // namespace
}  // namespace memoryd
