/*
 * Fills stores with small data sets and checks what comes back by id, time, episode, keyword and
 * goal, and what searches on top of them find. Most tests use a store in memory, so nothing passes
 * from one to the next; two use a file, to open it a second time or to start from old tables.
 * tiny() is the common starting point, and several tests extend it with rows placed to hit one
 * rule. A search engine is built on a store that already holds its data.
 */
#include "engine/store.hpp"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "demo/demo_data.hpp"
#include "engine/search.hpp"
#include "engine/sqlite.hpp"
#include "engine/text.hpp"

namespace memoryd {
namespace {

constexpr Millis kNow = 1766000000000;  // mid-December 2025

// Three moments a second apart, s1 the oldest and s3 the newest. s1 and s2 are tied to the goal
// with 0.9 and 0.6, s3 to none, and only s1 has an image, so order, threshold and absence can each
// be told apart.
Dataset tiny() {
    Dataset d;
    d.goals = {{"goal_learning", "Learning & Education", "Courses and books"}};
    d.episodes = {{"ep_1", "Rust", "Learning Rust", "Terminal"}};
    const auto snapshot = [](std::string id, Millis at, std::string title, std::string summary) {
        Snapshot s;
        s.id = id;
        s.memory_id = "mem_" + id;
        s.episode_id = "ep_1";
        s.captured_at = at;
        s.app = "Terminal";
        s.title = std::move(title);
        s.summary = std::move(summary);
        s.tags = {"rust"};
        s.image_path = "screenshots/" + id + ".svg";
        return s;
    };
    d.snapshots = {snapshot("s1", kNow - 3000, "Rustlings lifetimes", "Exercises on lifetimes"),
                   snapshot("s2", kNow - 2000, "Borrow checker", "Ownership and borrowing"),
                   snapshot("s3", kNow - 1000, "Kubernetes rollout", "Rolled back a deploy")};
    d.snapshots[0].goals = {{"goal_learning", 0.9}};
    d.snapshots[1].goals = {{"goal_learning", 0.6}};
    d.images = {{"s1.svg", "image/svg+xml", "<svg/>"}};
    return d;
}

TEST(Store, KeepsWhatItIsGiven) {
    auto store = Store::open(":memory:");
    store->add(tiny());
    const Overview all = store->overview();
    EXPECT_EQ(all.snapshots, 3U);
    EXPECT_EQ(all.episodes, 1U);
    EXPECT_EQ(all.oldest, kNow - 3000);

    const auto s1 = store->snapshot("s1");
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->snapshot.title, "Rustlings lifetimes");
    EXPECT_EQ(s1->snapshot.tags, std::vector<std::string>{"rust"});
    ASSERT_EQ(s1->snapshot.goals.size(), 1U);
    EXPECT_EQ(s1->snapshot.goals[0].goal_id, "goal_learning");
    EXPECT_FALSE(store->snapshot("nope"));
    // The id is compared as a plain value, quotes included. Pasted into the SQL text, it would be
    // a condition that every row meets.
    EXPECT_FALSE(store->snapshot("s1' OR '1'='1"));

    const auto members = store->episode_snapshots("ep_1");
    ASSERT_EQ(members.size(), 3U);
    EXPECT_EQ(members.front().snapshot.id, "s1");  // oldest first

    // The window starts between s1 (kNow - 3000) and s2 (kNow - 2000), so two of the three remain,
    // newest first.
    const auto newest = store->newest_in({kNow - 2500, kNow}, 10);
    ASSERT_EQ(newest.size(), 2U);
    EXPECT_EQ(newest[0].snapshot.id, "s3");

    EXPECT_EQ(store->image("s1.svg")->data, "<svg/>");
    // s2 names an image path but no image was given for it. Images are looked up by file name,
    // without the folder in image_path.
    EXPECT_FALSE(store->image("s2.svg"));
}

TEST(Store, KeywordHitsRankTheMatchingSnapshotFirst) {
    auto store = Store::open(":memory:");
    store->add(tiny());
    const auto hits = store->keyword_hits(keyword_match_expression("lifetimes"), {}, 10);
    ASSERT_EQ(hits.size(), 1U);
    // FTS5's own bm25() gives better matches lower, negative values; the store hands out positive
    // ones, where more is better.
    EXPECT_GT(hits[0].bm25, 0);
    EXPECT_EQ(store->snapshots(std::vector<std::int64_t>{hits[0].row})[0].snapshot.id, "s1");
    // Porter stemming: "borrowed" meets "borrowing".
    EXPECT_EQ(store->keyword_hits(keyword_match_expression("borrowed"), {}, 10).size(), 1U);
    // The word matches s1 alone, and the window begins half a second after it.
    EXPECT_TRUE(store->keyword_hits(keyword_match_expression("lifetimes"), {kNow - 2500, kNow}, 10)
                    .empty());
}

TEST(Store, GoalHitsComeStrongestFirst) {
    auto store = Store::open(":memory:");
    store->add(tiny());
    const auto hits = store->goal_hits("goal_learning", {}, 0, 10);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_DOUBLE_EQ(hits[0].relevance, 0.9);
    // Only the tie of 0.9 reaches 0.7; the one of 0.6 does not. An unknown goal counts as zero and
    // is not an error.
    EXPECT_EQ(store->goal_hit_count("goal_learning", {}, 0.7), 1U);
    EXPECT_EQ(store->goal_hit_count("goal_other", {}, 0), 0U);

    // Counts follow every change to the snapshots, asked the same again.
    Snapshot more = tiny().snapshots[0];
    more.id = "s4";
    more.goals = {{"goal_learning", 0.95}};
    // ep_1 is already in the store, and giving it again along with the new moment is accepted.
    store->add_moment(more, tiny().episodes[0]);
    EXPECT_EQ(store->goal_hit_count("goal_learning", {}, 0.7), 2U);
    // s4 copies the time of s1, kNow - 3000, so both lie before the window and only s2 is counted.
    EXPECT_EQ(store->goal_hit_count("goal_learning", {kNow - 2500, kNow}, 0), 1U);
    store->remove(std::vector<std::int64_t>{store->snapshot("s1")->row});
    EXPECT_EQ(store->goal_hit_count("goal_learning", {}, 0.7), 1U);
    // Left are s4 with 0.95 and s2 with 0.6: one tie at 0.7 or more, two without a threshold.
    EXPECT_EQ(store->goal_hit_count("goal_learning", {}, 0), 2U);
}

TEST(Store, EverySnapshotReadCarriesItsOwnPriorityTies) {
    // Rows close together and rows far apart are read differently; both must keep each
    // snapshot's ties, in the order they were made, and give none to the others.
    Dataset d = tiny();
    d.goals.push_back({"goal_career_growth", "Career", "Work"});
    d.snapshots.resize(3);
    for (int i = 0; i < 400; ++i) {
        // A copy of s3, the moment without ties, so whatever tie a filler shows would have come
        // from another row.
        Snapshot filler = d.snapshots[2];
        filler.id = "f" + std::to_string(i);
        filler.captured_at = kNow - 100'000 - i;
        d.snapshots.push_back(filler);
    }
    // The last filler is row 3 + 400 = 403. Its two ties are of different strength and to
    // different goals, so a swap or a loss shows.
    d.snapshots.back().goals = {{"goal_career_growth", 0.8}, {"goal_learning", 0.3}};
    auto store = Store::open(":memory:");
    store->add(d);
    const auto goal_ids = [](const StoredSnapshot& s) {
        std::vector<std::string> ids;
        for (const auto& link : s.snapshot.goals) {
            ids.push_back(link.goal_id);
        }
        return ids;
    };
    using Ids = std::vector<std::string>;
    // Rows far apart and out of order; the answer must follow the order asked for: 403, 2, 1, 3.
    const auto far = store->snapshots(std::vector<std::int64_t>{403, 2, 1, 3});
    ASSERT_EQ(far.size(), 4U);
    EXPECT_EQ(goal_ids(far[0]), (Ids{"goal_career_growth", "goal_learning"}));
    EXPECT_EQ(goal_ids(far[1]), Ids{"goal_learning"});
    EXPECT_DOUBLE_EQ(far[1].snapshot.goals[0].relevance, 0.6);
    EXPECT_EQ(goal_ids(far[2]), Ids{"goal_learning"});
    EXPECT_TRUE(far[3].snapshot.goals.empty());
    // The three newest are s3, s2 and s1 in neighbouring rows, so near[1] is s2.
    const auto near = store->newest_in({}, 3, Reading::shown);
    ASSERT_EQ(near.size(), 3U);
    EXPECT_EQ(goal_ids(near[1]), Ids{"goal_learning"});
    // Both ends of a window count as inside: with start and end equal, it still finds the last
    // filler, at kNow - 100'000 - 399.
    const auto oldest = store->newest_in({kNow - 100'399, kNow - 100'399}, 1);
    ASSERT_EQ(oldest.size(), 1U);
    EXPECT_EQ(goal_ids(oldest[0]), (Ids{"goal_career_growth", "goal_learning"}));
}

// The first block closes the store, so the second can only see what was written to the file.
TEST(Store, AFileDatabaseKeepsItsDataAndVectorsAcrossOpens) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("memoryd-store-test-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path);
    {
        auto store = Store::open(path.string());
        store->add(tiny());
    }
    {
        auto store = Store::open(path.string());
        EXPECT_EQ(store->overview().snapshots, 3U);
        SearchEngine search(*store);
        // Needs vectors for the stored moments, although nothing was added since the file was
        // opened again.
        const auto answer = search.similar("s1", 5, 0);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->hits.empty());
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(path.string() + suffix);
    }
}

TEST(Store, AFailedAddLeavesNothingBehind) {
    auto store = Store::open(":memory:");
    store->add(tiny());
    Dataset again = tiny();  // the same snapshot ids again: the unique key refuses them
    again.episodes.clear();
    EXPECT_THROW(store->add(again), sqlite::Error);
    // The whole data set goes in as one unit: when one snapshot is refused, nothing else of the
    // set may stay.
    EXPECT_EQ(store->overview().snapshots, 3U);
}

// overview() and overview_of() with an open window must agree after each removal, whichever kind
// of moment goes: the newest, one of several in an episode, the last of an episode, or the last of
// all.
TEST(Store, TheOverviewAndTheAppsFollowRemovalsAsACountWouldSeeThem) {
    Dataset d = tiny();
    d.episodes.push_back({"ep_2", "Alone", "One moment", "Terminal"});
    d.snapshots[2].episode_id = "ep_2";
    Snapshot loose = d.snapshots[0];
    // s4 belongs to no episode and is the only moment of Firefox, so removing it must take the app
    // off the list but leave the number of episodes alone.
    loose.id = "s4";
    loose.episode_id.clear();
    loose.captured_at = kNow;
    loose.app = "Firefox";
    d.snapshots.push_back(loose);
    auto store = Store::open(":memory:");
    store->add(d);
    ASSERT_EQ(store->overview().episodes, 2U);
    ASSERT_EQ(store->apps(), (std::vector<std::string>{"Firefox", "Terminal"}));
    // Looks the row up at the moment of removal, so the loop can name snapshots by id.
    const auto row_of = [&](const char* id) { return store->snapshot(id)->row; };
    // The newest (outside any episode), one of two in an episode, the last of one, the oldest.
    for (const char* id : {"s4", "s2", "s3", "s1"}) {
        store->remove(std::vector<std::int64_t>{row_of(id)});
        // Terminal stays listed until s1, the last of its moments, is gone.
        EXPECT_EQ(store->apps(), std::string_view(id) == "s1"
                                     ? std::vector<std::string>{}
                                     : std::vector<std::string>{"Terminal"})
            << id;
        const Overview kept = store->overview();
        const Overview counted = store->overview_of(TimeWindow{});
        EXPECT_EQ(kept.snapshots, counted.snapshots) << id;
        EXPECT_EQ(kept.episodes, counted.episodes) << id;
        EXPECT_EQ(kept.oldest, counted.oldest) << id;
        EXPECT_EQ(kept.newest, counted.newest) << id;
    }
    EXPECT_EQ(store->overview().snapshots, 0U);
    // In an empty store the newest moment has no value at all, which is not the same as time zero.
    EXPECT_FALSE(store->overview().newest);
}

// This file holds only episodes, snapshots and their keyword index, without goals, images or the
// delete trigger, and the upgrade has to cope with that.
TEST(Store, ADatabaseOfTheFirstSchemaIsUpgradedAndKeepsItsMoments) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("memoryd-upgrade-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path);
    {
        sqlite::Database old(path.string());
        old.execute(R"sql(
            CREATE TABLE episodes (id TEXT PRIMARY KEY, title TEXT NOT NULL,
                                   summary TEXT NOT NULL, app TEXT NOT NULL);
            CREATE TABLE snapshots (
                row INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, memory_id TEXT NOT NULL,
                episode_id TEXT REFERENCES episodes(id), captured_at INTEGER NOT NULL,
                app TEXT NOT NULL, window_title TEXT NOT NULL, url TEXT NOT NULL,
                title TEXT NOT NULL, summary TEXT NOT NULL, bullets TEXT NOT NULL,
                tags TEXT NOT NULL, entities TEXT NOT NULL, image_path TEXT NOT NULL,
                embedding BLOB);
            CREATE VIRTUAL TABLE snapshots_fts USING fts5(
                title, summary, bullets, tags, entities, app, window_title, url,
                content = 'snapshots', content_rowid = 'row', tokenize = 'porter unicode61');
            INSERT INTO episodes VALUES ('ep_1', 'Rust', '', 'Terminal');
            INSERT INTO snapshots VALUES (1, 's1', 'm1', 'ep_1', 1766000000000, 'Terminal', '',
                '', 'Rustlings lifetimes', '', '[]', '[]', '[]', '', NULL);
            INSERT INTO snapshots VALUES (2, 's2', 'm2', 'ep_1', 1766000001000, 'Terminal', '',
                '', 'Borrow checker', '', '[]', '[]', '[]', '', NULL);
            INSERT INTO snapshots_fts(snapshots_fts) VALUES ('rebuild');
            PRAGMA user_version = 1;
        )sql");
    }
    auto store = Store::open(path.string());
    EXPECT_EQ(store->overview().snapshots, 2U);
    // The old row must still be found by its words, and under the row number it had before.
    const auto hits = store->keyword_hits(keyword_match_expression("rustlings"), {}, 10);
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_EQ(hits[0].row, 1);

    Snapshot read;
    read.id = "s3";
    read.memory_id = "m3";
    read.episode_id = "ep_2";
    read.captured_at = kNow;
    read.app = "XTerm";
    read.title = "bash";
    read.text = "cargo build finished";
    // Adds a moment together with an episode that the store does not know yet. "cargo" stands only
    // in its text, a column the old tables lack, so the hit shows that the upgraded index covers
    // it.
    store->add_moment(read, {"ep_2", "bash", "", "XTerm"});
    EXPECT_EQ(store->keyword_hits(keyword_match_expression("cargo"), {}, 10).size(), 1U);
    // Closes the database before its files are deleted.
    store.reset();
    std::filesystem::remove(path);
    std::filesystem::remove(path.string() + "-wal");
    std::filesystem::remove(path.string() + "-shm");
}

// The prefix is read in either case and with spaces around it and the id, but must come first and
// include the colon. "goal:" alone is still a goal search, with an empty id, unlike a text that
// gives no value.
TEST(SearchEngine, ReadsGoalSearchTexts) {
    EXPECT_EQ(goal_id_of("goal:goal_learning"), "goal_learning");
    EXPECT_EQ(goal_id_of("  GOAL: goal_learning "), "goal_learning");
    EXPECT_EQ(goal_id_of("goal:"), "");
    EXPECT_FALSE(goal_id_of("goals are nice"));
    EXPECT_FALSE(goal_id_of("my goal:goal_learning"));
}

TEST(SearchEngine, RanksTheKeywordMatchFirstAndHonoursTheWindow) {
    auto store = Store::open(":memory:");
    // A fixed seed and time give the same demo data on each run, so the title expected below stays
    // valid.
    store->add(make_demo_dataset({.now = kNow, .seed = 3, .screenshots = false}));
    SearchEngine search(*store);
    SearchRequest request{"coconut lentil curry", 5, {}, std::nullopt};
    const SearchAnswer answer = search.search(request);
    ASSERT_FALSE(answer.hits.empty());
    const auto top = store->snapshots(std::vector<std::int64_t>{answer.hits[0].row});
    EXPECT_EQ(top[0].snapshot.title, "Recipe: coconut lentil curry");
    EXPECT_GE(answer.hits[0].similarity, 0.4);
    for (std::size_t i = 1; i < answer.hits.size(); ++i) {
        EXPECT_LE(answer.hits[i].similarity, answer.hits[i - 1].similarity);
    }
    // The same request narrowed to the last 24 hours; what it finds now must lie inside, however
    // well an older moment matches.
    request.window = {kNow - kMillisPerDay, kNow};
    for (const auto& hit : search.search(request).hits) {
        const auto s = store->snapshots(std::vector<std::int64_t>{hit.row});
        EXPECT_GE(s[0].snapshot.captured_at, kNow - kMillisPerDay);
    }
}

}  // namespace
}  // namespace memoryd

namespace memoryd {
namespace {

// More snapshots share "notes" than one query ranks by BM25; one alone holds "consensus".
Dataset crowded() {
    Dataset d;
    d.episodes = {{"ep_1", "Notes", "Notes", "Obsidian"}};
    for (int i = 0; i < 3000; ++i) {
        Snapshot s;
        s.id = "s" + std::to_string(i);
        s.memory_id = "m" + std::to_string(i);
        s.episode_id = "ep_1";
        // One moment a second, from kNow - 3'000'000 to kNow - 1000. s42, the one with
        // "consensus", is thus among the oldest, at kNow - 2'958'000.
        s.captured_at = kNow - 3'000'000 + i * 1000;
        s.app = "Obsidian";
        s.title = "Daily notes " + std::to_string(i);
        s.summary = i == 42 ? "Notes on consensus and quorum reads" : "Notes about the day";
        d.snapshots.push_back(std::move(s));
    }
    return d;
}

// With more matches for "notes" than are ranked, looking only at the newest of them would miss
// s42; the rare word has to lead to it.
TEST(SearchEngine, CommonWordsLeaveTheRankingToTheRareOnes) {
    auto store = Store::open(":memory:");
    store->add(crowded());
    SearchEngine search(*store);
    const SearchAnswer rare = search.search({"notes consensus", 5, {}, std::nullopt});
    ASSERT_FALSE(rare.hits.empty());
    EXPECT_EQ(store->snapshots(std::vector<std::int64_t>{rare.hits[0].row})[0].snapshot.id, "s42");

    // A query of common words only still answers, from the newest of their matches.
    const SearchAnswer common = search.search({"daily notes", 5, {}, std::nullopt});
    ASSERT_EQ(common.hits.size(), 5U);
    for (const auto& hit : common.hits) {
        EXPECT_GT(hit.scores.bm25_score, 0.0);
        const auto s = store->snapshots(std::vector<std::int64_t>{hit.row})[0].snapshot;
        // Half a million milliseconds back reaches s2501, so the five hits must come from the
        // newest 499 of the 3000 moments.
        EXPECT_GT(s.captured_at, kNow - 500'000) << s.id;
    }
}

}  // namespace
}  // namespace memoryd
