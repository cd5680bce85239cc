// What the answers say of a snapshot, written from the store's rows, against what it holds.
#include "service/records.hpp"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/sqlite.hpp"

namespace memoryd {
namespace {

using nlohmann::json;

// Milliseconds since the Unix epoch: 2025-12-17 19:33:20 UTC, the day that the image paths below
// carry in their folder.
constexpr Millis kNow = 1766000000000;

// Each test gets a real file of its own, named after the process and the test, so runs side by
// side do not meet and a second connection can open the same data.
class Records : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        path_ = (std::filesystem::temp_directory_path() /
                 ("memoryd-records-" + std::to_string(::getpid()) + "-" + name + ".db"))
                    .string();
        // Clears what a killed run with the same process id may have left. store_ is still null
        // here, so resetting it does nothing.
        TearDown();
        store_ = Store::open(path_);
    }
    void TearDown() override {
        // The store lets go of its files before they are deleted. Removing a name that does not
        // exist is no error, so the list may hold files that a test did not make.
        store_.reset();
        for (const char* suffix : {"", "-wal", "-shm", ".vectors", ".vectors.tmp"}) {
            std::filesystem::remove(path_ + suffix);
        }
    }
    std::string path_;
    std::unique_ptr<Store> store_;
};

// A moment of a browser in an episode, with texts that need escaping or repair, and a native
// one outside any episode with empty lists.
Dataset tricky() {
    Dataset d;
    d.goals = {{"goal_learning", "Learning", "Courses"}, {"goal_career_growth", "Career", "Work"}};
    d.episodes = {{"ep_1", "Quotes \"and\" more", "Summary", "Firefox"}};
    Snapshot web;
    web.id = "s1";
    web.memory_id = "mem_s1";
    web.episode_id = "ep_1";
    web.captured_at = kNow - 1000;
    web.app = "Firefox";
    web.window_title = "Tab\there \xf0\x9f\x98\x80";
    web.url = "https://example.org/a?b=\"c\"&d=\\e";
    // The bytes e2 82 begin a three-byte character whose last byte is missing, so this title is
    // not valid UTF-8.
    web.title = "caf\xc3\xa9 \xe2\x82 broken";
    web.summary = "line one\nline two\r\n\x01\x1f end";
    // In order: an empty text, quotes, a backslash, an encoded surrogate (invalid in UTF-8), a
    // byte that no UTF-8 text holds, and 0x7f, which is valid and stays as it is.
    web.bullets = {"", "\"quoted\"", "back\\slash", "\xed\xa0\x80 surrogate", "\xff", "\x7f"};
    web.tags = {"tag\n", "\xe6\x97\xa5\xe6\x9c\xac"};
    // The length is given because a plain C string would end at the nul: 3 + 1 + 4 = 8 bytes.
    web.entities = {"Zo\xc3\xab", std::string("nul\0byte", 8)};
    web.image_path = "screenshots/2025-12-17/s1.svg";
    web.goals = {{"goal_learning", 0.9}, {"goal_career_growth", 0.4}};
    Snapshot native;
    native.id = "s2";
    native.memory_id = "mem_s2";
    native.captured_at = kNow;
    native.app = "Terminal";
    native.title = "make";
    native.image_path = "screenshots/2025-12-17/s2.svg";
    // The order matters: added to an empty store, web becomes row 1, which the search hit test
    // asks for by number.
    d.snapshots = {web, native};
    return d;
}

// A memory item as the answers have always shaped it, broken UTF-8 repaired the same way.
json expected_item(const Snapshot& s) {
    json goals = json::array();
    for (const auto& link : s.goals) {
        goals.push_back(link.goal_id);
    }
    json item = {
        {"memory_id", s.memory_id},
        {"snapshot_id", s.id},
        {"episode_id", s.episode_id.empty() ? json(nullptr) : json(s.episode_id)},
        {"timestamp", format_instant(s.captured_at)},
        {"captured_at", format_instant(s.captured_at)},
        {"app", s.app},
        {"window_title", s.window_title},
        {"title", s.title},
        {"summary", s.summary},
        {"bullets", s.bullets},
        {"tags", s.tags},
        {"entities", s.entities},
        {"image_path", s.image_path},
        {"goal_ids", goals},
    };
    if (!s.url.empty()) {
        item["url"] = s.url;
    }
    // By default dump() throws on invalid UTF-8. With replace it puts U+FFFD there instead, and
    // parsing the result gives the repaired texts to compare with.
    return json::parse(item.dump(-1, ' ', false, json::error_handler_t::replace));
}

// write_memory_item writes only the members, so the object is opened and closed here.
std::string written_item(const StoredSnapshot& stored) {
    std::string text;
    JsonWriter out(text);
    out.begin_object();
    write_memory_item(out, stored);
    out.end_object();
    return text;
}

TEST_F(Records, AMemoryItemSaysWhatTheStoreHoldsReadEitherWay) {
    const Dataset data = tricky();
    store_->add(data);
    const auto listed = store_->newest_in({}, 10, Reading::shown);
    ASSERT_EQ(listed.size(), 2U);
    for (const auto& stored : listed) {
        const Snapshot& original =
            stored.snapshot.id == "s1" ? data.snapshots[0] : data.snapshots[1];
        const std::string copied = written_item(stored);
        EXPECT_EQ(json::parse(copied), expected_item(original)) << copied;
        // The lists copied as kept are exactly what reading them and writing them again gives.
        const auto parsed = store_->snapshot(original.id);
        ASSERT_TRUE(parsed);
        EXPECT_FALSE(parsed->stored_lists);
        // Compared as text, not as parsed JSON, so the two ways of reading must agree in escapes
        // and member order too.
        EXPECT_EQ(written_item(*parsed), copied);
    }
    // Newest first: listed[0] is the native moment, captured a second after web.
    const json native = json::parse(written_item(listed[0]));
    EXPECT_FALSE(native.contains("url"));
    EXPECT_TRUE(native["episode_id"].is_null());
    EXPECT_EQ(native["bullets"], json::array());
}

TEST_F(Records, ListsAnotherProgramWroteAreReadAndWrittenAgain) {
    store_->add(tricky());
    {
        // A second connection changes both rows while store_ stays open, so what is read below
        // cannot be what the store itself wrote.
        sqlite::Database db(path_);
        auto update = db.prepare("UPDATE snapshots SET bullets = ?1, tags = ?2, entities = ?3");
        update.bind(1, std::string_view(R"([ "x", 1, null, "y" ])"))
            .bind(2, std::string_view("not json"))
            .bind(3, std::string_view(R"(["\u0041\/", "\ud83d\ude00"])"))
            .run();
    }
    for (const auto& stored : store_->newest_in({}, 10, Reading::shown)) {
        const json item = json::parse(written_item(stored));
        EXPECT_EQ(item["bullets"], json({"x", "y"}));
        EXPECT_EQ(item["tags"], json::array());
        EXPECT_EQ(item["entities"], json({"A/", "\xf0\x9f\x98\x80"}));
    }
}

TEST_F(Records, ASearchHitCarriesItsRoundedScoresAndItsImage) {
    store_->add(tricky());
    const auto stored = store_->snapshots(std::vector<std::int64_t>{1}, Reading::shown);
    ASSERT_EQ(stored.size(), 1U);
    // Scores are written with four decimals: 0.123456 becomes 0.1235, -0.98765 becomes -0.9877 and
    // 12.00004 becomes 12.
    const SearchHit hit{.row = 1, .similarity = 0.123456, .scores = {-0.98765, 12.00004}};
    for (const bool with_image : {true, false}) {
        std::string text;
        JsonWriter out(text);
        write_search_result(
            out, stored[0], hit,
            with_image ? std::optional<std::string_view>("http://127.0.0.1:9") : std::nullopt);
        json item = json::parse(text);
        EXPECT_EQ(item["similarity"], 0.1235);
        EXPECT_EQ(item["vector_score"], -0.9877);
        EXPECT_EQ(item["bm25_score"], 12.0);
        EXPECT_EQ(item.contains("image_url"), with_image);
        if (with_image) {
            // The address takes only the file name of image_path; the folder and the date are left
            // out.
            EXPECT_EQ(item["image_url"], "http://127.0.0.1:9/images/s1.svg");
        }
        // Without the scores a hit must equal a plain memory item. Erasing image_url does nothing
        // when it was not written.
        for (const char* score : {"similarity", "vector_score", "bm25_score", "image_url"}) {
            item.erase(score);
        }
        EXPECT_EQ(item, expected_item(tricky().snapshots[0]));
    }
}

}  // namespace
}  // namespace memoryd
