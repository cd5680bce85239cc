#include "shell/kv_store.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <regex>
#include <set>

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

struct UnreadableCase {
    std::string name;
    std::function<void(const fs::path& file)> make;  // puts the unreadable thing in place
    std::string reason;                              // part of what unreadable() says
};

class UnreadableFile : public KvStoreTest, public testing::WithParamInterface<UnreadableCase> {};

// Opening reads an unreadable file as empty and repairs nothing; the first save keeps it
// aside, whole, before writing, and later saves just replace the new file.
TEST_P(UnreadableFile, IsKeptAsideOnceBeforeASaveReplacesIt) {
    const auto& c = GetParam();
    const fs::path file = root_ / "s.json";
    c.make(file);
    const auto before = fs::symlink_status(file).type();

    KvStore store(file);
    EXPECT_EQ(store.get("settings"), std::nullopt);
    ASSERT_TRUE(store.unreadable());
    EXPECT_NE(store.unreadable()->find(c.reason), std::string::npos) << *store.unreadable();
    EXPECT_EQ(fs::symlink_status(file).type(), before);
    const auto copy = store.unreadable_copy();
    EXPECT_EQ(copy.parent_path(), root_);
    EXPECT_TRUE(std::regex_match(copy.filename().string(),
                                 std::regex(R"(s\.json\.\d{8}T\d{6}Z\.unreadable)")))
        << copy;

    store.set("a", true);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(store.unreadable_copy(), copy);
    EXPECT_EQ(fs::symlink_status(copy).type(), before);
    EXPECT_EQ(nlohmann::json::parse(read_text(file)), (nlohmann::json{{"a", true}}));
    EXPECT_FALSE(store.unreadable());

    const auto kept =
        fs::symlink_status(copy).type() == fs::file_type::regular ? read_text(copy) : std::string();
    store.set("a", false);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(nlohmann::json::parse(read_text(file)), (nlohmann::json{{"a", false}}));
    if (!kept.empty()) {
        EXPECT_EQ(read_text(copy), kept);
    }
}

void write_to(const fs::path& file, std::string_view text) {
    write_text(file, text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFile,
    testing::Values(
        UnreadableCase{"NotJson", [](const fs::path& f) { write_to(f, "{not json"); },
                       "not valid JSON: parse error at line 1, column 3: syntax error"},
        UnreadableCase{"Empty", [](const fs::path& f) { write_to(f, ""); }, "not valid JSON"},
        UnreadableCase{"Array", [](const fs::path& f) { write_to(f, "[1, 2]"); },
                       "not a JSON object"},
        UnreadableCase{"Text", [](const fs::path& f) { write_to(f, "\"text\""); },
                       "not a JSON object"},
        // Read without care, a number too large for a double ended the program.
        UnreadableCase{"NumberTooLarge", [](const fs::path& f) { write_to(f, R"({"a": 1e700})"); },
                       "number overflow"},
        UnreadableCase{"BrokenUtf8", [](const fs::path& f) { write_to(f, "{\"a\": \"\xff\"}"); },
                       "not valid JSON"},
        // Nested deep enough to overflow the stack when written out again.
        UnreadableCase{"NestedTooDeep",
                       [](const fs::path& f) {
                           write_to(f, "{\"a\": " + std::string(100000, '[') +
                                           std::string(100000, ']') + "}");
                       },
                       "nest more than 64 levels deep"},
        UnreadableCase{"Directory", [](const fs::path& f) { fs::create_directories(f / "inside"); },
                       "directory"},
        UnreadableCase{"LinkLoop",
                       [](const fs::path& f) {
                           fs::create_symlink("s2.json", f);
                           fs::create_symlink("s.json", f.parent_path() / "s2.json");
                       },
                       "Too many levels of symbolic links"}),
    [](const auto& info) { return info.param.name; });

// Damaged again and again within the same second: every damaged file keeps a copy of its own.
TEST_F(KvStoreTest, EveryUnreadableFileKeepsACopyOfItsOwn) {
    std::set<std::string> copies;
    for (const std::string text : {"garbage, first time", "garbage, second time", "third"}) {
        write_text(root_ / "s.json", text);
        KvStore store(root_ / "s.json");
        ASSERT_TRUE(store.save());
        EXPECT_EQ(read_text(store.unreadable_copy()), text);
        copies.insert(store.unreadable_copy().filename().string());
    }
    EXPECT_EQ(copies.size(), 3u);
    for (const auto& name : copies)
        EXPECT_TRUE(
            std::regex_match(name, std::regex(R"(s\.json\.\d{8}T\d{6}Z(-[23])?\.unreadable)")))
            << name;

    // No copy can be made (its name would be longer than a file name may be): the file stays
    // as it was and the save fails.
    const std::string long_name = std::string(240, 'n') + ".json";
    write_text(root_ / long_name, "garbage");
    KvStore blocked(root_ / long_name);
    blocked.set("a", 1);
    const auto saved = blocked.save();
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().message.find("cannot keep the unreadable"), std::string::npos)
        << saved.error().message;
    EXPECT_EQ(read_text(root_ / long_name), "garbage");
}

TEST_F(KvStoreTest, OpeningRemovesWhatKilledSavesLeftBehind) {
    write_text(root_ / "s.json", R"({"k": 1})");
    for (const char* name : {".s.json.a1B2c3", ".s.json.ZZZZZZ", ".s.json.abc", ".s.json.abcdefg",
                             ".t.json.a1B2c3", "s.json.a1B2c3", ".s.json.a1B2c3.x"})
        write_text(root_ / name, "{");
    KvStore store(root_ / "s.json");
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(root_))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"s.json", ".s.json.abc", ".s.json.abcdefg",
                                           ".t.json.a1B2c3", "s.json.a1B2c3", ".s.json.a1B2c3.x"}));
    EXPECT_EQ(store.get("k"), nlohmann::json(1));
}

// A store file that is a symbolic link (a dotfiles checkout, say) stays one: the save writes
// the file it names.
TEST_F(KvStoreTest, SymbolicLinksAreWrittenThrough) {
    write_text(root_ / "dotfiles" / "tavren.json", R"({"other": true})");
    fs::create_symlink("dotfiles/tavren.json", root_ / "s.json");
    write_text(root_ / "dotfiles" / ".tavren.json.Abc123", "{");  // a killed save of the target
    KvStore store(root_ / "s.json");
    EXPECT_FALSE(fs::exists(root_ / "dotfiles" / ".tavren.json.Abc123"));
    EXPECT_EQ(store.get("other"), nlohmann::json(true));
    store.set("k", 2);
    ASSERT_TRUE(store.save());
    EXPECT_TRUE(fs::is_symlink(root_ / "s.json"));
    EXPECT_EQ(nlohmann::json::parse(read_text(root_ / "dotfiles" / "tavren.json")),
              (nlohmann::json{{"other", true}, {"k", 2}}));

    // A link to a file not there yet makes that file.
    fs::create_symlink(root_ / "dotfiles" / "new.json", root_ / "n.json");
    KvStore fresh(root_ / "n.json");
    EXPECT_FALSE(fresh.unreadable());
    ASSERT_TRUE(fresh.save());
    EXPECT_TRUE(fs::is_symlink(root_ / "n.json"));
    EXPECT_EQ(read_text(root_ / "dotfiles" / "new.json"), "{}\n");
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
    EXPECT_NE(result.error().message.find("plain-file"), std::string::npos)
        << result.error().message;
    EXPECT_EQ(no_dir.get("settings"), (nlohmann::json{{"shortcut", "N"}}));

    // The directory appears after the store was opened, so it is not kept aside.
    KvStore blocked(root_ / "taken" / "s.json");
    fs::create_directories(root_ / "taken" / "s.json" / "inside");
    blocked.set("k", 2);
    EXPECT_FALSE(blocked.save());
    EXPECT_EQ(blocked.get("k"), nlohmann::json(2));
    EXPECT_TRUE(fs::is_directory(root_ / "taken" / "s.json" / "inside"));
    // The temporary file went away with the failure.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "taken"), fs::directory_iterator()), 1);
}

TEST_F(KvStoreTest, UnresolvableDirectoryFailsToOpen) {
    KvStores stores(
        []() -> Result<fs::path> { return fail(ErrorKind::storage, "no home directory"); });
    EXPECT_EQ(stores.open("settings.json").error(),
              (Error{ErrorKind::storage, "no home directory"}));
}

TEST(AppDataDir, FollowsXdgDataHomeOrFallsBackToHome) {
    // The test program's own home comes back afterwards, so no later test writes elsewhere.
    const std::string home = std::getenv("HOME"), data = std::getenv("XDG_DATA_HOME");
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
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
}

}  // namespace
}  // namespace tavren
