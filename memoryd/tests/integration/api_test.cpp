// The answers of every endpoint, against a running memoryd with its demo data.
#include <webp/decode.h>

#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/timestamps.hpp"
#include "service_fixture.hpp"

namespace memoryd {
namespace {

using nlohmann::json;
using testing_support::body_of;
using testing_support::demo_service;
using testing_support::encoded;
using testing_support::get;

// The ids in the order /me must list its goals: one test compares the whole list with this one, so
// a goal added, dropped or moved in the demo data has to change here too. The goal search test
// runs one search per id.
constexpr std::array<const char*, 4> kPriorities = {"goal_health_fitness", "goal_career_growth",
                                                    "goal_creative_projects", "goal_learning"};

// Turns a JSON timestamp into milliseconds. Text that does not parse is recorded as a failure and
// gives 0, so the calling test goes on and its lower-bound checks fail as well. JSON that is not a
// string makes get throw, which ends the test.
Millis instant(const json& text) {
    const auto at = parse_instant(text.get<std::string>());
    EXPECT_TRUE(at) << text;
    return at.value_or(0);
}

// Sends include_image and include_stats explicitly, so tests using this helper do not depend on
// the service's defaults for them. Tests about those defaults or other date forms call get
// themselves.
json range(Millis from, Millis to, int k, bool images) {
    const auto result =
        get("/snapshots/range?start_date=" + encoded(format_instant(from)) +
            "&end_date=" + encoded(format_instant(to)) + "&k=" + std::to_string(k) +
            "&include_image=" + (images ? "true" : "false") + "&include_stats=false");
    EXPECT_EQ(result->status, 200);
    return body_of(result);
}

// `extra` is appended to the query as it stands, so it must begin with "&" and already be encoded,
// as in "&threshold=0.8".
json search(const std::string& q, int k, const std::string& extra = "") {
    const auto result =
        get("/search?q=" + encoded(q) + "&k=" + std::to_string(k) + "&types=snapshot" + extra);
    EXPECT_EQ(result->status, 200) << result->body;
    return body_of(result);
}

// Every memory item carries these, with these JSON types.
void expect_memory_item(const json& item) {
    for (const char* key : {"memory_id", "snapshot_id", "episode_id", "timestamp", "title",
                            "summary", "app", "image_path", "window_title"}) {
        // The contains check has to come first: item is const, and operator[] on a const object
        // with a missing key is undefined in nlohmann::json. The && stops before that happens.
        EXPECT_TRUE(item.contains(key) && item[key].is_string()) << key << " in " << item;
    }
    for (const char* key : {"bullets", "tags", "entities"}) {
        EXPECT_TRUE(item.contains(key) && item[key].is_array()) << key << " in " << item;
    }
    EXPECT_TRUE(item["timestamp"].get<std::string>().ends_with("Z"));
    // The value is dropped on purpose; the call is here for the check inside instant that the text
    // parses.
    instant(item["timestamp"]);
}

std::string file_name(const json& item) {
    const std::string path = item["image_path"];
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
    // "a/b.webp" gives "b.webp".
    return path.substr(path.rfind('/') + 1);
}

TEST(Api, RootAndHealthAnswerJson) {
    EXPECT_EQ(body_of(get("/"))["service"], "memoryd");
    const json health = body_of(get("/health"));
    EXPECT_EQ(health["status"], "ok");
    // A lower bound rather than a count, so the demo data can grow without changing this test.
    EXPECT_GT(health["snapshots"].get<int>(), 100);
    // What the store takes on disk: the demo's screenshots are part of its database.
    EXPECT_GT(health["database_bytes"].get<std::uint64_t>(),
              health["image_bytes"].get<std::uint64_t>());
    EXPECT_GT(health["image_bytes"].get<std::uint64_t>(), 100'000U);
    EXPECT_EQ(health["index_bytes"], 0);  // a store in memory keeps no index file
}

TEST(Api, MeNamesTheOldestSnapshotAndThePriorities) {
    const json me = body_of(get("/me"));
    const Millis oldest = instant(me["oldest_snapshot"]);
    // The demo's dates are checked relative to the clock: its oldest snapshot must lie between 50
    // and 91 days back. Tests that ask for windows of 7 to 60 days rely on history of about this
    // depth.
    EXPECT_LT(oldest, now_millis() - 50 * kMillisPerDay);
    EXPECT_GT(oldest, now_millis() - 91 * kMillisPerDay);
    std::vector<std::string> ids;
    for (const auto& goal : me["goals"]) {
        ids.push_back(goal["id"]);
    }
    // Comparing vectors checks order and duplicates too, not just which ids are there.
    EXPECT_EQ(ids, std::vector<std::string>(kPriorities.begin(), kPriorities.end()));
}

TEST(Api, RangeGivesTheNewestOfTheWindowWithLoadableImages) {
    // What the home page asks for its "Jump Back In" row.
    const Millis now = now_millis();
    // The same `now` builds the request and the bounds checked below. Reading the clock again for
    // the checks would move the lower bound past what was asked for.
    const json answer = range(now - 7 * kMillisPerDay, now, 10, true);
    const auto& snapshots = answer["snapshots"];
    ASSERT_EQ(snapshots.size(), 10U);
    // Starting at `now` makes the first pass of the loop check the end of the window, and later
    // passes the order. Equal times are accepted.
    Millis previous = now;
    for (const auto& s : snapshots) {
        expect_memory_item(s);
        const Millis at = instant(s["timestamp"]);
        EXPECT_GE(at, now - 7 * kMillisPerDay);
        EXPECT_LE(at, previous);  // newest first
        previous = at;
        // Small pictures for the list, under the file name that opens the full one.
        const std::string url = s["image_url"];
        // The list links to /thumbnails/, while a single snapshot's detail links to /images/. Both
        // use the file name taken from image_path.
        EXPECT_EQ(url, demo_service().base_url() + "/thumbnails/" + file_name(s));
    }
    // The drawings come as raster pictures: the full one at its size, the thumbnail small.
    const std::string name = file_name(snapshots[0]);
    // image_url is absolute but get is called with paths, so the base URL is cut off the front.
    // The loop above has checked that the URL starts with it.
    const auto thumbnail =
        get(snapshots[0]["image_url"].get<std::string>().substr(demo_service().base_url().size()));
    const auto full = get("/images/" + name);
    // The tuples hold pointers because httplib::Result can be moved but not copied, and an
    // initializer list copies its elements out. The thumbnail keeps the shape of the full picture:
    // 192 * 1280 / 800 = 307.2, so 307 wide.
    for (const auto& [result, width, height] :
         {std::tuple{&thumbnail, 307, 192}, std::tuple{&full, 1280, 800}}) {
        const httplib::Result& answer = *result;
        ASSERT_EQ(answer->status, 200);
        EXPECT_EQ(answer->get_header_value("Content-Type"), "image/webp");
        EXPECT_EQ(answer->get_header_value("Cache-Control"), "public, max-age=600");
        int w = 0, h = 0;
        // WebPGetInfo reads the size from the header without decoding the pixels and returns 0 for
        // bytes that are not WebP. A wrong format therefore stops here instead of showing up as a
        // size of 0 by 0.
        ASSERT_TRUE(WebPGetInfo(reinterpret_cast<const std::uint8_t*>(answer->body.data()),
                                answer->body.size(), &w, &h));
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
    }
    EXPECT_EQ(get("/thumbnails/" + name)->body, thumbnail->body);  // made once, the same after
}

TEST(Api, RangeListsAPageCapturedTwiceInAnEpisodeOnce) {
    // The demo returns to pages within an episode (a pull request, a dashboard) often.
    const Millis now = now_millis();
    // The window spans 90 days and k is large, so that episodes with repeated pages are in the
    // answer in quantity.
    const json answer = range(now - 90 * kMillisPerDay, now, 1000, false);
    std::set<std::pair<std::string, std::string>> pages;
    for (const auto& s : answer["snapshots"]) {
        // Episode and title together stand for a page: the same title in two episodes is fine, but
        // twice in one episode makes emplace report false in `second`.
        EXPECT_TRUE(pages.emplace(s["episode_id"], s["title"]).second) << s["title"];
    }
    // Keeps the loop from passing on a short or empty answer. With k at 1000, the bound of 900
    // leaves little room below the cap.
    EXPECT_GT(pages.size(), 900U);
}

TEST(Api, RangeWithoutImagesAndWithStats) {
    const Millis now = now_millis();
    const json answer = range(now - 30 * kMillisPerDay, now, 20, false);
    ASSERT_EQ(answer["snapshots"].size(), 20U);
    // Without images the key is left out altogether, not sent as null or an empty string.
    EXPECT_FALSE(answer["snapshots"][0].contains("image_url"));
    const json stats = body_of(get("/snapshots/range?k=5&include_stats=true"))["stats"];
    // total_snapshots is not cut by k: this request asks for 5 and still expects a total above
    // 100, while `returned` is the number of rows sent.
    EXPECT_GT(stats["total_snapshots"].get<int>(), 100);
    EXPECT_EQ(stats["returned"], 5);
}

// `name` becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores. The dates are std::string because they are computed from the clock at start-up.
struct WindowCase {
    const char* name;
    std::string start;
    std::string end;
};

class RangeWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(RangeWindow, OnlySnapshotsInsideTheDatesComeBack) {
    // The dates must be encoded: a bare "+" in a query string is commonly read as a space, which
    // would spoil the "+02:00" of the offset case.
    const auto result = get("/snapshots/range?k=1000&start_date=" + encoded(GetParam().start) +
                            "&end_date=" + encoded(GetParam().end));
    ASSERT_EQ(result->status, 200) << result->body;
    const json answer = body_of(result);
    // The bounds come from the same text that was sent, so an offset is counted in the check as
    // well. A new case must use a form parse_instant accepts, as the optional is dereferenced
    // without a check.
    const Millis from = *parse_instant(GetParam().start);
    const Millis to = *parse_instant(GetParam().end);
    // An empty answer would let the loop below pass without checking a thing.
    ASSERT_FALSE(answer["snapshots"].empty());
    for (const auto& s : answer["snapshots"]) {
        const Millis at = instant(s["timestamp"]);
        EXPECT_GE(at, from);
        EXPECT_LE(at, to);
    }
}

// Read once at start-up, outside the tests, because the parameter list below needs it there. The
// four cases thus describe windows around the same moment.
const Millis kNow = now_millis();
// substr(0, 19) keeps the date and time up to the seconds, dropping the fraction and the "Z". The
// offsets then move the window: 12:00 at +02:00 is 10:00 UTC and 12:00 at -03:30 is 15:30 UTC, so
// this case starts 2 hours earlier and ends 3.5 hours later than the others.
INSTANTIATE_TEST_SUITE_P(
    Forms, RangeWindow,
    testing::Values(WindowCase{"iso_with_ms", format_instant(kNow - 20 * kMillisPerDay),
                               format_instant(kNow - 10 * kMillisPerDay)},
                    WindowCase{"iso_without_ms",
                               format_instant(kNow - 20 * kMillisPerDay).substr(0, 19) + "Z",
                               format_instant(kNow - 10 * kMillisPerDay).substr(0, 19) + "Z"},
                    WindowCase{"offset",
                               format_instant(kNow - 20 * kMillisPerDay).substr(0, 19) + "+02:00",
                               format_instant(kNow - 10 * kMillisPerDay).substr(0, 19) + "-03:30"},
                    WindowCase{"epoch_ms", std::to_string(kNow - 20 * kMillisPerDay),
                               std::to_string(kNow - 10 * kMillisPerDay)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Api, RangeBeforeTheFirstSnapshotIsEmpty) {
    // Dates without a time of day are accepted too. A window holding nothing is a normal answer
    // with an empty array, not an error or a null.
    const json answer = body_of(get("/snapshots/range?start_date=2001-01-01&end_date=2001-02-01"));
    EXPECT_TRUE(answer["snapshots"].is_array());
    EXPECT_TRUE(answer["snapshots"].empty());
}

TEST(Api, AKeywordSearchRanksTheSnapshotHoldingItFirst) {
    const Millis now = now_millis();
    const json some = range(now - 60 * kMillisPerDay, now, 40, false)["snapshots"];
    // The picks are spread over the 40 rows asked for, and 39 is the last index, so lowering that
    // k means changing them as well.
    for (const std::size_t pick : {0U, 13U, 27U, 39U}) {
        const json& wanted = some[pick];
        const json answer = search(wanted["title"], 30);
        ASSERT_FALSE(answer["results"].empty()) << wanted["title"];
        const json& top = answer["results"][0];
        // Titles are compared rather than ids, since the same title may occur in more than one
        // episode and either one is a right answer.
        EXPECT_EQ(top["title"], wanted["title"]);
        EXPECT_GE(top["similarity"].get<double>(), 0.4);
        // A score above zero shows that the keyword side took part, and that the hit did not come
        // from vector similarity alone.
        EXPECT_GT(top["bm25_score"].get<double>(), 0.0);
    }
}

TEST(Api, SearchResultsAreScoredSortedAndCutAtK) {
    const json answer = search("training plan", 5);
    const auto& results = answer["results"];
    ASSERT_EQ(results.size(), 5U);
    // `total` may exceed the rows returned, as it is not cut at k.
    EXPECT_GE(answer["total"].get<std::size_t>(), results.size());
    // Starting at 1.0 makes the first pass check the upper limit of similarity; later passes check
    // that it does not rise. With the check against 0.0 this keeps scores within 0 to 1.
    double previous = 1.0;
    for (const auto& r : results) {
        expect_memory_item(r);
        const double similarity = r["similarity"];
        EXPECT_GE(similarity, 0.0);
        EXPECT_LE(similarity, previous);
        previous = similarity;
        EXPECT_TRUE(r["vector_score"].is_number());
        EXPECT_TRUE(r["bm25_score"].is_number());
    }
    // 1 is the smallest k accepted; k=0 is among the invalid cases further down.
    EXPECT_EQ(search("training plan", 1)["results"].size(), 1U);
    // The answer is held in a variable: a range-for over a member of a temporary reads freed
    // memory before C++23's lifetime extension, which this compiler lacks.
    const auto strict = search("training plan", 30, "&threshold=0.8");
    for (const auto& r : strict["results"]) {
        EXPECT_GE(r["similarity"].get<double>(), 0.8);
    }
}

TEST(Api, SearchHonoursTheDatesInMilliseconds) {
    const Millis now = now_millis();
    const Millis from = now - 14 * kMillisPerDay;
    // /search calls its bounds `start` and `end`, where /snapshots/range has start_date and
    // end_date. Plain milliseconds need no encoding.
    const json answer =
        search("the", 30, "&start=" + std::to_string(from) + "&end=" + std::to_string(now));
    for (const auto& r : answer["results"]) {
        EXPECT_GE(instant(r["timestamp"]), from);
    }
    // A window covering the first second of 1970. The total must be 0 as well, so the dates apply
    // to the count and not just to the rows.
    const json none = search("training", 30, "&start=0&end=1000");
    EXPECT_TRUE(none["results"].empty());
    EXPECT_EQ(none["total"], 0);
}

TEST(Api, TimeAndAppWordsNarrowTheSearchAndAreReported) {
    const json plain = search("code review", 30);
    // The whole object is compared: parts that were not found are present as null, and a new field
    // in `interpreted` would fail this check.
    EXPECT_EQ(plain["interpreted"],
              json({{"text", "code review"}, {"window", nullptr}, {"app", nullptr}}));

    const json dated = search("standup yesterday", 30);
    const json& window = dated["interpreted"]["window"];
    ASSERT_TRUE(window.is_object()) << dated["interpreted"];
    EXPECT_EQ(window["words"], "yesterday");
    EXPECT_EQ(dated["interpreted"]["text"], "standup");
    const Millis start = instant(window["start"]);
    const Millis end = instant(window["end"]);
    // A local day lasts 23 to 25 hours when clocks change, and the end may be the day's last
    // millisecond. A 23-hour day ending that way spans 82,799,999 ms, which is 3,600,001 short of
    // 86,400,000: just the tolerance given.
    EXPECT_NEAR(double(end - start), double(kMillisPerDay), double(kMillisPerHour) + 1);
    for (const auto& r : dated["results"]) {
        EXPECT_GE(instant(r["timestamp"]), start);
        EXPECT_LE(instant(r["timestamp"]), end);
    }

    const json in_slack = search("release notes in Slack", 30);
    // `name` is the app as stored in the snapshots, `words` the part of the query taken out for
    // it, including the "in".
    EXPECT_EQ(in_slack["interpreted"]["app"], json({{"name", "Slack"}, {"words", "in Slack"}}));
    ASSERT_FALSE(in_slack["results"].empty());
    for (const auto& r : in_slack["results"]) {
        EXPECT_EQ(r["app"], "Slack");
    }

    // Filters alone (and words that name nothing) list what they let through, newest first.
    EXPECT_EQ(search("what did I do yesterday?", 30)["results"].size(),
              search("yesterday", 30)["results"].size());
    // The app words use up the whole query, so the remaining text is empty and there is nothing to
    // rank by. Order by time takes over, which the loop below checks.
    const json only = search("in the terminal", 10);
    ASSERT_EQ(only["results"].size(), 10U);
    EXPECT_EQ(only["interpreted"]["text"], "");
    Millis previous = now_millis();
    for (const auto& r : only["results"]) {
        EXPECT_EQ(r["app"], "Terminal");
        EXPECT_LE(instant(r["timestamp"]), previous);
        previous = instant(r["timestamp"]);
    }
}

TEST(Api, GoalSearchesReturnThatPrioritysSnapshots) {
    for (const char* goal : kPriorities) {
        // A query starting with "goal:" selects by the snapshots' goal_ids, so the check below
        // looks for the id in that list rather than for words in the title.
        const json answer = search(std::string("goal:") + goal, 30);
        const auto& results = answer["results"];
        ASSERT_FALSE(results.empty()) << goal;
        EXPECT_LE(results.size(), 30U);
        for (const auto& r : results) {
            const auto ids = r["goal_ids"].get<std::vector<std::string>>();
            EXPECT_NE(std::find(ids.begin(), ids.end(), goal), ids.end()) << goal;
            EXPECT_GT(r["similarity"].get<double>(), 0.0);
        }
        EXPECT_EQ(search(std::string("goal:") + goal, 2)["results"].size(), 2U);
    }
    // An unknown goal is an empty answer with status 200, which the search helper checks, not a
    // 404 as for an unknown snapshot.
    const json unknown = search("goal:goal_unknown", 30);
    EXPECT_TRUE(unknown["results"].empty());
    EXPECT_EQ(unknown["total"], 0);
}

TEST(Api, SimilarItemsExcludeTheSourceAndHonourKAndThreshold) {
    const json source = body_of(get("/snapshots/range?k=1"))["snapshots"][0];
    const std::string id = source["snapshot_id"];
    const json answer = body_of(get("/search/similar?snapshot_id=" + id + "&k=10&threshold=0.4"));
    const auto& similar = answer["similar"];
    ASSERT_FALSE(similar.empty());
    EXPECT_LE(similar.size(), 10U);
    double previous = 1.0;
    for (const auto& s : similar) {
        // The source would be its own closest match and take up one of the k places.
        EXPECT_NE(s["snapshot_id"], id);
        const double similarity = s["similarity"];
        EXPECT_GE(similarity, 0.4);
        EXPECT_LE(similarity, previous);
        previous = similarity;
        for (const char* key :
             {"memory_id", "episode_id", "timestamp", "title", "summary", "image_path", "app"}) {
            EXPECT_TRUE(s.contains(key)) << key;
        }
    }
    // Sent without a threshold, so the service's default must let at least two neighbours through
    // for this snapshot.
    EXPECT_EQ(body_of(get("/search/similar?snapshot_id=" + id + "&k=2"))["similar"].size(), 2U);
    // No match this close is required: the loop may run zero times, and the check is that nothing
    // below the threshold slips in.
    const auto close = body_of(get("/search/similar?snapshot_id=" + id + "&threshold=0.95"));
    for (const auto& s : close["similar"]) {
        EXPECT_GE(s["similarity"].get<double>(), 0.95);
    }
}

TEST(Api, SnapshotDetailWithImageAndStats) {
    // Takes the third row, so k must stay at 3 or more. The row is copied into `source`, which
    // outlives the parsed answer it came from.
    const json source = body_of(get("/snapshots/range?k=3"))["snapshots"][2];
    const std::string id = source["snapshot_id"];
    const json plain = body_of(get("/snapshots/" + id));
    expect_memory_item(plain);
    EXPECT_EQ(plain["snapshot_id"], id);
    EXPECT_FALSE(plain.contains("image_url"));
    const json full = body_of(get("/snapshots/" + id + "?include_image=true&include_stats=true"));
    // The detail links to the full picture under /images/, unlike the range list, which links to
    // thumbnails.
    EXPECT_EQ(full["image_url"], demo_service().base_url() + "/images/" + file_name(full));
    EXPECT_GE(full["stats"]["episode_size"].get<int>(), 2);
}

TEST(Api, EpisodeListsItsSnapshotsInTimeOrder) {
    const json source = body_of(get("/snapshots/range?k=1"))["snapshots"][0];
    const json episode = body_of(get("/episodes/" + source["episode_id"].get<std::string>()));
    EXPECT_EQ(episode["episode_id"], source["episode_id"]);
    const auto& strip = episode["snapshots"];
    ASSERT_GE(strip.size(), 2U);
    ASSERT_LE(strip.size(), 8U);
    bool found = false;
    for (std::size_t i = 0; i < strip.size(); ++i) {
        for (const char* key : {"snapshot_id", "image_path", "title", "timestamp"}) {
            EXPECT_TRUE(strip[i].contains(key)) << key;
        }
        if (i > 0) {
            // An episode runs oldest first, the reverse of a range. The comparison is strict, so
            // two snapshots of one episode may not share a timestamp.
            EXPECT_GT(instant(strip[i]["timestamp"]), instant(strip[i - 1]["timestamp"]));
        }
        found = found || strip[i]["snapshot_id"] == source["snapshot_id"];
    }
    // The episode must contain the snapshot that led to it; otherwise a well-formed answer for the
    // wrong episode would pass.
    EXPECT_TRUE(found);
}

struct NotFoundCase {
    const char* path;
    const char* detail;
};

class NotFound : public testing::TestWithParam<NotFoundCase> {};

TEST_P(NotFound, AnswersTheDetail) {
    const auto result = get(GetParam().path);
    EXPECT_EQ(result->status, 404);
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
    // Comparing the whole body means `detail` must be its sole key, with exactly this text.
    EXPECT_EQ(body_of(result), json({{"detail", GetParam().detail}}));
}

// The cases cover unknown ids on real routes, unknown routes, and real routes with an extra
// segment. An empty snapshot_id counts as an unknown id and gives 404, while leaving the parameter
// out gives 422, as listed under Invalid.
INSTANTIATE_TEST_SUITE_P(
    Paths, NotFound,
    testing::Values(NotFoundCase{"/snapshots/snap_999999", "Snapshot not found"},
                    NotFoundCase{"/snapshots/snap_999999?include_image=true", "Snapshot not found"},
                    NotFoundCase{"/search/similar?snapshot_id=nope", "Snapshot not found"},
                    NotFoundCase{"/search/similar?snapshot_id=", "Snapshot not found"},
                    NotFoundCase{"/episodes/ep_99999", "Episode not found"},
                    NotFoundCase{"/images/nope.svg", "Image not found"},
                    NotFoundCase{"/nowhere", "Not Found"},
                    NotFoundCase{"/health/extra", "Not Found"},
                    NotFoundCase{"/snapshots/a/b", "Not Found"}));

// `field` is the query parameter at fault and `type` the machine-readable kind of error.
struct InvalidCase {
    const char* path;
    const char* field;
    const char* type;
};

class Invalid : public testing::TestWithParam<InvalidCase> {};

TEST_P(Invalid, AnswersUnprocessableWithTheFieldAndKind) {
    const auto result = get(GetParam().path);
    ASSERT_EQ(result->status, 422);
    const json body = body_of(result);
    ASSERT_TRUE(body["detail"].is_array());
    const json& first = body["detail"][0];
    // A list of two plain strings becomes a JSON array here, ["query", "k"] for instance. The
    // doubled braces used for `detail` elsewhere make an object.
    EXPECT_EQ(first["loc"], json({"query", GetParam().field}));
    EXPECT_EQ(first["type"], GetParam().type);
    // The wording of the message is left free; it just has to be there.
    EXPECT_FALSE(first["msg"].get<std::string>().empty());
}

// 2025-02-30 has the right form but is no real day. For start=2000 and end=1000 both values parse,
// and the error is put on `end`. NaN has a kind of its own because comparisons with it are false,
// so a range check would not catch it. The snapshot "x" still gives 422 rather than 404:
// parameters are checked before the lookup.
INSTANTIATE_TEST_SUITE_P(
    Params, Invalid,
    testing::Values(
        InvalidCase{"/search?q=x&k=abc", "k", "int_parsing"},
        InvalidCase{"/search?k=5", "q", "missing"},
        InvalidCase{"/search?q=x&k=0", "k", "greater_than_equal"},
        InvalidCase{"/search?q=x&types=episode", "types", "literal_error"},
        InvalidCase{"/search?q=x&start=yesterday", "start", "datetime_parsing"},
        InvalidCase{"/search?q=x&start=2000&end=1000", "end", "value_error"},
        InvalidCase{"/snapshots/range?k=-1", "k", "greater_than_equal"},
        InvalidCase{"/snapshots/range?start_date=2025-02-30", "start_date", "datetime_parsing"},
        InvalidCase{"/snapshots/range?include_image=maybe", "include_image", "bool_parsing"},
        InvalidCase{"/search/similar?k=3", "snapshot_id", "missing"},
        InvalidCase{"/search/similar?snapshot_id=x&threshold=2", "threshold", "less_than_equal"},
        InvalidCase{"/search/similar?snapshot_id=x&threshold=nan", "threshold", "finite_number"},
        InvalidCase{"/snapshots/x?include_stats=perhaps", "include_stats", "bool_parsing"}));

TEST(Api, OnlyGetIsServed) {
    // Uses a client directly, because the get helper cannot send other methods. HEAD is answered
    // like GET despite the test's name.
    auto client = demo_service().client();
    const auto post = client.Post("/search", "{}", "application/json");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 405);
    EXPECT_EQ(body_of(post), json({{"detail", "Method Not Allowed"}}));
    const auto head = client.Head("/health");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
}

}  // namespace
}  // namespace memoryd
