#include "kv_store.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "scratch_dir.hpp"

namespace tavren {
namespace {

namespace fs = std::filesystem;

using testing_support::read_text;
using testing_support::write_text;

class KvStoreTest : public testing::Test {
  protected:
    testing_support::ScratchDir scratch_;
    const fs::path& root_ = scratch_.path();
};

TEST_F(KvStoreTest, SaveCreatesTheDirectoryAndWritesPrettyJson) {
    const fs::path dir = root_ / "data" / "com.tavren.app";
    KvStores stores([&] { return dir; });
    auto store = *stores.open("settings.json");
    EXPECT_EQ(store->get("settings"), std::nullopt);

    store->set("settings", {{"shortcut", "Command+Option+N"}});
    ASSERT_TRUE(store->save());

    EXPECT_EQ(read_text(dir / "settings.json"),
              "{\n  \"settings\": {\n    \"shortcut\": \"Command+Option+N\"\n  }\n}\n");
    // Only the file itself is left: the temporary file was renamed into place.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(KvStoreTest, SameNameIsTheSameStoreForTheRun) {
    int resolved = 0;
    KvStores stores([&] {
        ++resolved;
        return root_;
    });
    auto first = *stores.open("settings.json");
    first->set("k", 1);
    auto again = *stores.open("settings.json");
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->get("k"), nlohmann::json(1));
    EXPECT_NE(*stores.open("other.json"), first);
    EXPECT_EQ(resolved, 2);
}

TEST_F(KvStoreTest, UnreadableContentOpensEmptyAndIsReplacedOnSave) {
    for (const char* content : {"{not json", "[1, 2]", "\"text\"", ""}) {
        SCOPED_TRACE(content);
        write_text(root_ / "s.json", content);
        KvStore store(root_ / "s.json");
        EXPECT_EQ(store.get("settings"), std::nullopt);
        // Opening repairs nothing; only a save does.
        EXPECT_EQ(read_text(root_ / "s.json"), content);
        store.set("a", true);
        ASSERT_TRUE(store.save());
        EXPECT_EQ(nlohmann::json::parse(read_text(root_ / "s.json")),
                  (nlohmann::json{{"a", true}}));
    }
}

TEST_F(KvStoreTest, ExistingKeysLoadAndSurviveASave) {
    write_text(root_ / "s.json", R"({"other": [1, {"x": null}], "settings": {"shortcut": "N"}})");
    KvStore store(root_ / "s.json");
    EXPECT_EQ(store.get("settings"), (nlohmann::json{{"shortcut", "N"}}));
    store.set("settings", {{"shortcut", "M"}});
    ASSERT_TRUE(store.save());
    EXPECT_EQ(
        nlohmann::json::parse(read_text(root_ / "s.json")),
        nlohmann::json::parse(R"({"other": [1, {"x": null}], "settings": {"shortcut": "M"}})"));
}

TEST_F(KvStoreTest, FailedSaveKeepsMemoryAndTheOldFile) {
    // Permissions do not stop root, so the failures come from the file system's shape: a
    // directory that cannot be created, and a file that cannot be replaced.
    write_text(root_ / "plain-file", "x");
    KvStore no_dir(root_ / "plain-file" / "sub" / "s.json");
    no_dir.set("settings", {{"shortcut", "N"}});
    auto result = no_dir.save();
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("plain-file"), std::string::npos) << result.error();
    EXPECT_EQ(no_dir.get("settings"), (nlohmann::json{{"shortcut", "N"}}));

    fs::create_directories(root_ / "taken" / "s.json" / "inside");
    KvStore blocked(root_ / "taken" / "s.json");
    blocked.set("k", 2);
    EXPECT_FALSE(blocked.save());
    EXPECT_EQ(blocked.get("k"), nlohmann::json(2));
    EXPECT_TRUE(fs::is_directory(root_ / "taken" / "s.json" / "inside"));
    // The temporary file went away with the failure.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "taken"), fs::directory_iterator()), 1);
}

TEST_F(KvStoreTest, UnresolvableDirectoryFailsToOpen) {
    KvStores stores([]() -> std::expected<fs::path, std::string> {
        return std::unexpected("no home directory");
    });
    EXPECT_EQ(stores.open("settings.json").error(), "no home directory");
}

TEST(AppDataDir, FollowsXdgDataHomeOrFallsBackToHome) {
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(*app_data_dir(), fs::path("/xdg/data/com.tavren.app"));
    // The XDG rule: a relative or empty value is ignored.
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(*app_data_dir(), fs::path("/home/someone/.local/share/com.tavren.app"));
    ::setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(*app_data_dir(), fs::path("/home/someone/.local/share/com.tavren.app"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(*app_data_dir(), fs::path("/home/someone/.local/share/com.tavren.app"));
}

}  // namespace
}  // namespace tavren
