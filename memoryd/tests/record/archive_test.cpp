/*
 * Runs Archive against real files, a real store and a real search engine in a temporary directory
 * made for each test. Tests put moments in through the keep helper, then let the archive refuse,
 * tidy or prune. They check the outcome in up to three places that have to agree: the files on
 * disk, the store's rows and the search index.
 */
#include "record/archive.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace memoryd::record {
namespace {

namespace fs = std::filesystem;

constexpr Millis kDay = 86'400'000;
constexpr Millis kNow = 1'800'000'000'000;

class ArchiveTest : public testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs and neighbouring tests out of each
        // other's directories.
        dir_ = fs::temp_directory_path() /
               ("memoryd-archive-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        // A failure here ends SetUp and skips the test body, so no test runs without its
        // directories.
        ASSERT_TRUE(make_private_directories(dir_ / "data" / "screenshots"));
        store_ = Store::open((dir_ / "data" / "memories.db").string());
        search_ = std::make_unique<SearchEngine>(*store_);
        // Words need other moments to be rare against.
        Archive filler = archive();
        // The fillers are one day old: inside the seven-day retention and newer than the moments
        // of the storage cap test, so neither prune should reach them.
        for (int i = 0; i < 8; ++i) {
            keep(filler, "filler" + std::to_string(i), kNow - kDay + i,
                 "an ordinary terminal prompt", 10);
        }
    }
    void TearDown() override {
        // The engine was built on a reference to the store, so it goes first; the files go once
        // both are closed.
        search_.reset();
        store_.reset();
        fs::remove_all(dir_);
    }

    // Each call makes another Archive over the same store, engine and directory, so a test can
    // fill without limits and then prune with them.
    Archive archive(StorageLimits limits = {}) {
        return Archive(*store_, *search_, dir_ / "data" / "screenshots", limits);
    }

    // Memory and episode ids are derived from `id`, which gives each moment an episode of its own.
    // Forgetting the moment should then leave that episode empty.
    static Snapshot moment(const std::string& id, Millis at, const std::string& text) {
        Snapshot s;
        s.id = id;
        s.memory_id = "mem_" + id;
        s.episode_id = "ep_" + id;
        s.captured_at = at;
        s.app = "XTerm";
        s.title = "bash";
        s.text = text;
        return s;
    }
    static Episode episode_of(const Snapshot& s) { return {s.episode_id, s.title, "", s.app}; }

    // A refusal is recorded as a test failure and returns row 0, and the test goes on. Only the
    // size of the image matters, so its bytes are filler.
    std::int64_t keep(Archive& a, const std::string& id, Millis at, const std::string& text,
                      std::size_t image_bytes = 100) {
        const Snapshot s = moment(id, at, text);
        auto row = a.keep(s, episode_of(s), id + ".webp", std::string(image_bytes, 'x'));
        EXPECT_TRUE(row) << (row ? "" : row.error().message);
        return row.value_or(0);
    }

    std::size_t hits(std::string_view word) {
        SearchRequest request;
        request.text = word;
        return search_->search(request).hits.size();
    }

    fs::path screenshots() const { return dir_ / "data" / "screenshots"; }

    fs::path dir_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<SearchEngine> search_;
};

// The mask drops the file type bits. If stat fails, the zeroed struct gives mode 0, which matches
// none of the expected modes.
mode_t mode_of(const fs::path& path) {
    struct stat info{};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST_F(ArchiveTest, AKeptMomentIsPrivateOnDiskAndFoundAtOnce) {
    Archive a = archive();
    keep(a, "one", kNow, "the zebrafish quarterly");
    EXPECT_EQ(mode_of(screenshots() / "one.webp"), 0600);
    EXPECT_EQ(mode_of(screenshots()), 0700);
    EXPECT_EQ(mode_of(dir_ / "data"), 0700);
    EXPECT_EQ(hits("zebrafish"), 1U);
    const auto stored = store_->snapshot("one");
    ASSERT_TRUE(stored);
    // The stored path is relative to the data directory, not absolute.
    EXPECT_EQ(stored->snapshot.image_path, "screenshots/one.webp");
    EXPECT_EQ(stored->snapshot.text, "the zebrafish quarterly");
}

TEST_F(ArchiveTest, AMomentThatCannotBeStoredLeavesNoFileBehind) {
    Archive a = archive();
    keep(a, "one", kNow, "first");
    // The id is already taken but the file name is new, so a leftover two.webp could only come
    // from this refused call.
    const Snapshot again = moment("one", kNow + 1, "duplicate id");
    const auto refused = a.keep(again, episode_of(again), "two.webp", "bytes");
    ASSERT_FALSE(refused);
    EXPECT_FALSE(refused.error().disk_full);
    EXPECT_FALSE(fs::exists(screenshots() / "two.webp"));
    EXPECT_FALSE(fs::exists(screenshots() / "two.webp.part"));
    // A name that steps out of the screenshots directory is refused as well.
    EXPECT_FALSE(a.keep(again, episode_of(again), "../escape.webp", "bytes"));
}

TEST_F(ArchiveTest, OrphanedAndHalfWrittenFilesAreRemoved) {
    Archive a = archive();
    keep(a, "kept", kNow, "kept");
    std::ofstream(screenshots() / "orphan.webp") << "x";
    std::ofstream(screenshots() / "cut.webp.part") << "x";
    std::ofstream(screenshots() / "README") << "not ours";
    // The two are orphan.webp and cut.webp.part. Files that rows refer to, the fillers' included,
    // stay, and so does README, which has neither ending.
    EXPECT_EQ(a.remove_orphans(), 2U);
    EXPECT_TRUE(fs::exists(screenshots() / "kept.webp"));
    EXPECT_TRUE(fs::exists(screenshots() / "README"));
    EXPECT_FALSE(fs::exists(screenshots() / "orphan.webp"));
}

TEST_F(ArchiveTest, RetentionForgetsOldMomentsWithTheirFilesAndIndexEntries) {
    Archive a = archive({.retention_days = 7});
    keep(a, "old", kNow - 8 * kDay, "ancient aardvark");
    keep(a, "new", kNow - 6 * kDay, "recent aardvark");
    EXPECT_EQ(hits("aardvark"), 2U);
    // With a limit of 7 days the moment of 8 days goes and the one of 6 stays; the fillers are a
    // day old, so the count is exactly 1.
    EXPECT_EQ(a.prune(kNow), 1U);
    EXPECT_FALSE(store_->snapshot("old"));
    EXPECT_FALSE(store_->episode("ep_old"));
    EXPECT_FALSE(fs::exists(screenshots() / "old.webp"));
    EXPECT_TRUE(fs::exists(screenshots() / "new.webp"));
    // "ancient" stood only in the forgotten text, so a hit would mean its index entry had outlived
    // the row.
    EXPECT_EQ(hits("ancient"), 0U);
    EXPECT_EQ(hits("aardvark"), 1U);
}

TEST_F(ArchiveTest, TheStorageCapForgetsTheOldestFirst) {
    Archive unlimited = archive();
    for (int i = 0; i < 5; ++i) {
        keep(unlimited, "m" + std::to_string(i), kNow - 2 * kDay + i, "moment", 200'000);
    }
    const std::uint64_t used = unlimited.bytes_used();
    // The cap lies 300,000 bytes under the present use. Dropping one image of 200,000 is not
    // enough, so at least m0 and m1 must go. Without a retention limit, age alone removes nothing.
    Archive capped = archive({.retention_days = std::nullopt, .max_bytes = used - 300'000});
    EXPECT_GE(capped.prune(kNow), 2U);
    EXPECT_LE(capped.bytes_used(), used - 300'000);
    EXPECT_FALSE(store_->snapshot("m0"));
    EXPECT_FALSE(fs::exists(screenshots() / "m0.webp"));
    EXPECT_TRUE(store_->snapshot("m4"));
    EXPECT_TRUE(store_->snapshot("filler7"));
}

}  // namespace
}  // namespace memoryd::record
