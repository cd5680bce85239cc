// A store over its life: a saved vector index trusted only when it matches, removals that take
// everything of a snapshot along, and stores of earlier versions upgraded in place.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "demo/demo_data.hpp"
#include "engine/search.hpp"
#include "engine/store.hpp"
#include "engine/stored_vector_index.hpp"
#include "engine/text.hpp"

namespace memoryd {
namespace {

// The rows in the SQL scripts below lie 10 and 5 seconds before this moment.
constexpr Millis kNow = 1766000000000;

// Holds only a path and opens nothing, because the tests themselves decide when a store is closed
// and opened again on the same files.
class TemporaryStore : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterised tests end in "/0" or "/1", and the slash would turn the rest of
        // the file name into a folder that does not exist.
        std::replace(name.begin(), name.end(), '/', '-');
        path_ = (std::filesystem::temp_directory_path() /
                 ("memoryd-lifecycle-" + std::to_string(::getpid()) + "-" + name + ".db"))
                    .string();
        // Starts from no files at all: a saved index or database left under the same name would
        // change what the tests see.
        TearDown();
    }
    void TearDown() override {
        for (const char* suffix : {"", "-wal", "-shm", ".vectors", ".vectors.tmp"}) {
            std::filesystem::remove(path_ + suffix);
        }
    }
    std::string path_;
};

// The id is copied because it is used three times, while title is moved; the summary therefore
// reads s.title and not the emptied parameter.
Snapshot moment(std::string id, Millis at, std::string title, std::string episode = "ep_1") {
    Snapshot s;
    s.id = id;
    s.memory_id = "mem_" + id;
    s.episode_id = std::move(episode);
    s.captured_at = at;
    s.app = "Firefox";
    s.title = std::move(title);
    s.summary = "Reading about " + s.title;
    s.tags = {"reading"};
    s.image_path = "screenshots/2025-12-17/" + id + ".svg";
    return s;
}

// Laid out for the removal test: s3 is alone in ep_2 while s1 shares ep_1 with s2, only s1 is tied
// to a goal, and s2 has no image. The images take 5000 + 700 = 5700 bytes.
Dataset three_moments() {
    Dataset d;
    d.goals = {{"goal_learning", "Learning & Education", "Courses and books"}};
    d.episodes = {{"ep_1", "Reading", "Reading", "Firefox"}, {"ep_2", "Cooking", "", "Firefox"}};
    d.snapshots = {moment("s1", kNow - 3000, "Raft consensus paper"),
                   moment("s2", kNow - 2000, "Paxos made simple"),
                   moment("s3", kNow - 1000, "Coconut lentil curry", "ep_2")};
    d.snapshots[0].goals = {{"goal_learning", 0.9}};
    d.images = {{"s1.svg", "image/svg+xml", std::string(5000, 'x')},
                {"s3.svg", "image/svg+xml", std::string(700, 'y')}};
    return d;
}

// Carries no episode of its own, so ep_1 must already be in the store. Its title shares "Raft
// consensus" with s1, which makes it the nearest neighbour of s1 in the tests below.
Dataset one_more() {
    Dataset d;
    d.snapshots = {moment("s4", kNow - 500, "Raft consensus lecture")};
    return d;
}

// Gives the ids of up to ten neighbours, nearest first. The answer is used without a check, so id
// must name a snapshot in the store.
std::vector<std::string> similar_ids(Store& store, SearchEngine& search, std::string_view id) {
    std::vector<std::string> ids;
    const auto answer = search.similar(id, 10, 0);
    for (const auto& hit : answer->hits) {
        // A span over the single row avoids building a vector. at(0) throws if the index returns a
        // row that the store no longer holds.
        ids.push_back(store.snapshots(std::span(&hit.row, 1)).at(0).snapshot.id);
    }
    return ids;
}

// Each block is one life of the service: leaving it destroys the index or engine first and then
// the store, and the next block sees only what is on disk.
TEST_F(TemporaryStore, ASavedIndexIsUsedOnlyWhileItMatchesTheStore) {
    {
        auto store = Store::open(path_);
        store->add(three_moments());
        const StoredVectorIndex first(*store);
        EXPECT_FALSE(first.loaded());  // nothing saved yet: made from the store
    }
    {
        auto store = Store::open(path_);
        StoredVectorIndex again(*store);
        // Nothing above asked for a save, so the index must have reached the disk by the time the
        // first block ended.
        EXPECT_TRUE(again.loaded());
        EXPECT_EQ(again.index().size(), 3U);
    }
    {
        // A change the saved index never saw (as when the service is killed before it saves).
        auto store = Store::open(path_);
        // No index is open here, so the file still describes three snapshots while the store now
        // holds four.
        store->add(one_more());
    }
    {
        auto store = Store::open(path_);
        SearchEngine search(*store);
        // s4 can only be found if the outdated file was set aside and the index made again from
        // the store.
        EXPECT_EQ(similar_ids(*store, search, "s1").at(0), "s4");
    }
    // A damaged file is made again, never read.
    {
        // trunc throws away the whole saved index, and the temporary stream closes the file at the
        // end of the statement, before the store is opened.
        std::ofstream(path_ + ".vectors", std::ios::binary | std::ios::trunc) << "MDVECTS1 broken";
    }
    {
        auto store = Store::open(path_);
        StoredVectorIndex damaged(*store);
        EXPECT_FALSE(damaged.loaded());
        // Three first moments and the one added later, all taken from the database.
        EXPECT_EQ(damaged.index().size(), 4U);
    }
}

// The engine is created before s4 arrives, so both the add and the removal have to reach an index
// that is already in memory.
TEST_F(TemporaryStore, TheIndexFollowsAddsAndRemovalsWhileOpen) {
    auto store = Store::open(path_);
    store->add(three_moments());
    SearchEngine search(*store);
    store->add(one_more());
    EXPECT_EQ(similar_ids(*store, search, "s1").at(0), "s4");
    // The row number is read first, since after the removal the id no longer leads to it.
    const auto s4 = store->snapshot("s4");
    store->remove(std::span(&s4->row, 1));
    for (const auto& id : similar_ids(*store, search, "s1")) {
        EXPECT_NE(id, "s4");
    }
    // "lecture" occurs only in s4, so any hit would come from an index entry that outlived its
    // snapshot.
    EXPECT_TRUE(search.search({"lecture", 5, {}, std::nullopt}).hits.empty());
}

TEST_F(TemporaryStore, RemovingSnapshotsTakesTheirTiesImagesAndEmptiedEpisodes) {
    auto store = Store::open(path_);
    store->add(three_moments());
    const std::uint64_t images_before = store->disk_use().images;
    EXPECT_EQ(images_before, 5700U);
    // 12345 is no row of this store. It is passed over without an error and not counted, so remove
    // returns 2 and not 3.
    const std::int64_t gone[] = {store->snapshot("s1")->row, store->snapshot("s3")->row, 12345};
    EXPECT_EQ(store->remove(gone), 2U);

    EXPECT_FALSE(store->snapshot("s1"));
    EXPECT_FALSE(store->image("s1.svg"));
    EXPECT_FALSE(store->image("s3.svg"));
    EXPECT_EQ(store->disk_use().images, 0U);
    // The tie of s1 was the only one to this goal, so a count above zero would mean a link left
    // without its snapshot.
    EXPECT_EQ(store->goal_hit_count("goal_learning", {}, 0), 0U);
    EXPECT_TRUE(store->keyword_hits(keyword_match_expression("raft"), {}, 10).empty());
    // The keyword index loses only the words of removed rows: "raft" is gone, while "paxos" of s2
    // is still found.
    EXPECT_EQ(store->keyword_hits(keyword_match_expression("paxos"), {}, 10).size(), 1U);
    EXPECT_TRUE(store->episode("ep_1"));   // still holds s2
    EXPECT_FALSE(store->episode("ep_2"));  // emptied
    const Overview left = store->overview();
    EXPECT_EQ(left.snapshots, 1U);
    EXPECT_EQ(left.episodes, 1U);
    // The oldest moment moves on from s1 at kNow - 3000 to s2, the only one left.
    EXPECT_EQ(left.oldest, kNow - 2000);
    EXPECT_EQ(store->rows_before(kNow, 10), std::vector{store->snapshot("s2")->row});
}

// Removing rows leaves free pages in the database file. They are given back a limited number at a
// time, and the call returns how many are still waiting.
TEST_F(TemporaryStore, FreedPagesGoBackInSteps) {
    auto store = Store::open(path_);
    Dataset many = make_bulk_dataset(kNow, 3000, 3);
    store->add(many);
    const auto rows = store->rows_before(kNow, 2000);
    store->remove(rows);
    // Two thirds of the snapshots are gone, which frees far more than ten pages, so one small step
    // cannot finish. The large one after it leaves none.
    const std::size_t after_one_step = store->reclaim_free_pages(10);
    EXPECT_GT(after_one_step, 0U);
    EXPECT_EQ(store->reclaim_free_pages(1'000'000), 0U);
    EXPECT_EQ(store->overview().snapshots, 1000U);
}

// The tables as the first version of the store wrote them.
constexpr const char* kFirstVersion = R"sql(
CREATE TABLE goals (id TEXT PRIMARY KEY, title TEXT NOT NULL, description TEXT NOT NULL);
CREATE TABLE episodes (id TEXT PRIMARY KEY, title TEXT NOT NULL, summary TEXT NOT NULL,
                       app TEXT NOT NULL);
CREATE TABLE snapshots (row INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE,
    memory_id TEXT NOT NULL, episode_id TEXT REFERENCES episodes(id),
    captured_at INTEGER NOT NULL, app TEXT NOT NULL, window_title TEXT NOT NULL,
    url TEXT NOT NULL, title TEXT NOT NULL, summary TEXT NOT NULL, bullets TEXT NOT NULL,
    tags TEXT NOT NULL, entities TEXT NOT NULL, image_path TEXT NOT NULL, embedding BLOB);
CREATE INDEX snapshots_by_time ON snapshots(captured_at);
CREATE INDEX snapshots_by_episode ON snapshots(episode_id, captured_at);
CREATE TABLE goal_links (goal_id TEXT NOT NULL REFERENCES goals(id),
    snapshot_row INTEGER NOT NULL REFERENCES snapshots(row), relevance REAL NOT NULL,
    captured_at INTEGER NOT NULL, PRIMARY KEY (goal_id, snapshot_row));
CREATE INDEX goal_links_by_snapshot ON goal_links(snapshot_row);
CREATE INDEX goal_links_by_strength ON goal_links(goal_id, relevance DESC, captured_at DESC);
CREATE TABLE images (name TEXT PRIMARY KEY, media_type TEXT NOT NULL, data BLOB NOT NULL);
CREATE VIRTUAL TABLE snapshots_fts USING fts5(
    title, summary, bullets, tags, entities, app, window_title, url,
    content = 'snapshots', content_rowid = 'row', tokenize = 'porter unicode61');
CREATE TRIGGER snapshots_fts_delete AFTER DELETE ON snapshots BEGIN
    INSERT INTO snapshots_fts(snapshots_fts, rowid, title, summary, bullets, tags, entities, app,
                              window_title, url)
    VALUES ('delete', old.row, old.title, old.summary, old.bullets, old.tags, old.entities,
            old.app, old.window_title, old.url);
END;
INSERT INTO snapshots_fts(snapshots_fts, rank) VALUES ('rank', 'bm25(4.0, 1.0, 1.5, 2.0, 2.0, 1.0, 2.0, 0.5)');
INSERT INTO goals VALUES ('goal_learning', 'Learning & Education', 'Courses and books');
INSERT INTO episodes VALUES ('ep_1', 'Reading', 'Reading', 'Firefox');
INSERT INTO snapshots VALUES (1, 's1', 'mem_s1', 'ep_1', 1765999990000, 'Firefox', 'Raft', '',
    'Raft consensus paper', 'Reading about Raft', '[]', '["reading"]', '[]',
    'screenshots/2025-12-17/s1.svg', NULL);
INSERT INTO snapshots VALUES (2, 's2', 'mem_s2', 'ep_1', 1765999995000, 'Firefox', 'Paxos', '',
    'Paxos made simple', 'Reading about Paxos', '[]', '[]', '[]',
    'screenshots/2025-12-17/s2.svg', NULL);
INSERT INTO goal_links VALUES ('goal_learning', 1, 0.8, 1765999990000);
INSERT INTO images VALUES ('s1.svg', 'image/svg+xml', '<svg/>');
INSERT INTO snapshots_fts(snapshots_fts) VALUES ('rebuild');
PRAGMA user_version = 1;
)sql";

// What the second version made of it: the words read off a screen, also in the keyword index,
// and the imported files.
constexpr const char* kSecondVersion = R"sql(
ALTER TABLE snapshots ADD COLUMN text TEXT NOT NULL DEFAULT '';
UPDATE snapshots SET text = 'election timeout heartbeat' WHERE row = 1;
DROP TRIGGER snapshots_fts_delete;
DROP TABLE snapshots_fts;
CREATE VIRTUAL TABLE snapshots_fts USING fts5(
    title, summary, bullets, tags, entities, app, window_title, url, text,
    content = 'snapshots', content_rowid = 'row', tokenize = 'porter unicode61');
CREATE TRIGGER snapshots_fts_delete AFTER DELETE ON snapshots BEGIN
    INSERT INTO snapshots_fts(snapshots_fts, rowid, title, summary, bullets, tags, entities, app,
                              window_title, url, text)
    VALUES ('delete', old.row, old.title, old.summary, old.bullets, old.tags, old.entities,
            old.app, old.window_title, old.url, old.text);
END;
CREATE TABLE imported_files (hash TEXT PRIMARY KEY, snapshot_row INTEGER NOT NULL);
INSERT INTO imported_files VALUES ('abc123', 2);
INSERT INTO snapshots_fts(snapshots_fts, rank) VALUES ('rank', 'bm25(4.0, 1.0, 1.5, 2.0, 2.0, 1.0, 2.0, 0.5, 0.5)');
INSERT INTO snapshots_fts(snapshots_fts) VALUES ('rebuild');
PRAGMA user_version = 2;
)sql";

// The parameter is the version the file is written in. WithParamInterface adds it to a fixture
// that is not itself parameterised.
class EarlierStore : public TemporaryStore, public ::testing::WithParamInterface<int> {};

TEST_P(EarlierStore, IsUpgradedInPlaceOnceWithNothingLost) {
    const int version = GetParam();
    {
        sqlite::Database db(path_);
        db.execute(kFirstVersion);
        // The second script alters the tables of the first, so a version 2 file is made by running
        // both in order.
        if (version == 2) {
            db.execute(kSecondVersion);
        }
    }
    std::vector<std::string> lines;
    // Copies each line, because a string_view need not stay valid after the call. lines is
    // declared first, so it outlives both stores that report to it.
    const ProgressLine progress = [&lines](std::string_view line) { lines.emplace_back(line); };
    {
        auto store = Store::open(path_, progress);
        // Stops the test here if the count is wrong, since lines[0] is read next.
        ASSERT_EQ(lines.size(), 2U);
        EXPECT_NE(lines[0].find("upgrading the store from version " + std::to_string(version) +
                                " to 3 (2 snapshots"),
                  std::string::npos)
            << lines[0];
        if (version == 2) {
            EXPECT_TRUE(store->imported("abc123"));
            // "heartbeat" stands only in the text column that version 2 added, so this hit shows
            // that the column is still indexed after the upgrade.
            EXPECT_EQ(store->keyword_hits(keyword_match_expression("heartbeat"), {}, 5).size(), 1U);
        }
        const auto s1 = store->snapshot("s1");
        ASSERT_TRUE(s1);
        EXPECT_EQ(s1->snapshot.tags, std::vector<std::string>{"reading"});
        EXPECT_EQ(s1->snapshot.goals.at(0).goal_id, "goal_learning");
        EXPECT_EQ(store->image("s1.svg")->data, "<svg/>");
        // The length of "<svg/>": the total of image bytes has to be right for images that were
        // stored before the upgrade.
        EXPECT_EQ(store->disk_use().images, 6U);
        EXPECT_EQ(store->overview().episodes, 1U);
        // Vectors the first version never stored are made from the text.
        SearchEngine search(*store);
        // Both old rows have a NULL embedding. Once their vectors are made, s1 has exactly one
        // neighbour, s2, as a snapshot is not listed as similar to itself.
        EXPECT_EQ(similar_ids(*store, search, "s1").size(), 1U);
        EXPECT_EQ(search.search({"paxos", 5, {}, std::nullopt}).hits.size(), 1U);
        // What is added now reaches the keyword index too.
        store->add(one_more());
        EXPECT_EQ(store->keyword_hits(keyword_match_expression("lecture"), {}, 5).size(), 1U);
    }
    // An empty list after the second open means that the upgrade did not run again. The three
    // snapshots are the two old ones and s4.
    lines.clear();
    auto again = Store::open(path_, progress);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(again->overview().snapshots, 3U);
}

INSTANTIATE_TEST_SUITE_P(Versions, EarlierStore, ::testing::Values(1, 2));

// A newer program may have changed the tables in ways this one does not know, so opening throws
// instead of working on them.
TEST_F(TemporaryStore, AStoreOfALaterVersionIsRefused) {
    {
        // The temporary connection is closed at the end of the statement. The number is kept in
        // the file itself, so Store::open finds 99 where it knows versions up to 3.
        sqlite::Database(path_).execute("PRAGMA user_version = 99");
    }
    EXPECT_THROW(Store::open(path_), sqlite::Error);
}

}  // namespace
}  // namespace memoryd
