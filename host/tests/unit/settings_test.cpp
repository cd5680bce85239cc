/*
 * Checks how the stored shortcut is read, saved and handed to the desktop, and what remains of it
 * when a step fails. Start-up reads settings.json through the app's state and registers the
 * shortcut; a save parses the new text, writes the file and then registers, and puts the old one
 * back if the desktop refuses. Tests lay down the file before the app first reads it, then compare
 * three places that can differ: the file, the value get_settings gives and the shortcuts the fake
 * desktop holds.
 */
#include "features/settings.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "scratch_dir.hpp"

#include "features/app_state.hpp"
#include "features/commands.hpp"
#include "platform/fake/fake_platform.hpp"

namespace tavren {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public testing::Test {
  protected:
    // Call it before the app first reads its settings: the values are held in memory from then on,
    // so a later write would not be noticed.
    void store_file(std::string_view text) {
        testing_support::write_text(dir_ / "settings.json", text);
    }
    std::string stored_file() const { return testing_support::read_text(dir_ / "settings.json"); }
    // Gives the fake's own spelling, not the stored one: Command+Option+N comes out as
    // Super+Alt+KeyN.
    std::vector<std::string> registered() const {
        std::vector<std::string> out;
        for (const auto& [shortcut, handler] : fake_.global_shortcuts.registered) {
            out.push_back(platform::fake::describe(shortcut));
        }
        return out;
    }

    testing_support::ScratchDir scratch_;
    const fs::path& root_ = scratch_.path();
    fs::path dir_ = root_ / "com.tavren.app";
    platform::fake::FakeBackend fake_;
    // The directory is looked up when the store is opened, not here, so a test can still change
    // dir_ before its first call.
    App app_{fake_.shell, fake_.global_shortcuts, fake_.workspace, fake_.opener,
             make_app_state([this]() -> Result<fs::path> { return dir_; })};
};

struct StoredCase {
    std::string name;
    std::optional<std::string> file;  // nullopt: no file at all
    std::string shortcut;             // what get_settings gives and start-up registers
    std::string registered;
};

class StoredSettings : public SettingsTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSettings, DecodeOrFallBackToTheDefault) {
    const auto& c = GetParam();
    if (c.file)
        store_file(*c.file);

    EXPECT_EQ(get_settings(app_).shortcut, c.shortcut);
    ASSERT_TRUE(register_stored_shortcut(app_));
    EXPECT_EQ(registered(), std::vector<std::string>{c.registered});
    // Reading never repairs the file.
    if (c.file) {
        EXPECT_EQ(stored_file(), *c.file);
    } else {
        EXPECT_FALSE(fs::exists(dir_ / "settings.json"));
    }
}

// All but the last fall back to the default, each for another reason: no file, broken JSON, a key
// missing at either level, a wrong type at either level. The last shows that an extra key beside
// the shortcut does no harm.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredSettings,
    testing::Values(
        StoredCase{"NoFile", std::nullopt, "Command+Option+N", "Super+Alt+KeyN"},
        StoredCase{"InvalidJson", "{\"settings\": {", "Command+Option+N", "Super+Alt+KeyN"},
        StoredCase{"NoSettingsKey", R"({"other": 1})", "Command+Option+N", "Super+Alt+KeyN"},
        StoredCase{"NoShortcut", R"({"settings": {}})", "Command+Option+N", "Super+Alt+KeyN"},
        StoredCase{"NumberShortcut", R"({"settings": {"shortcut": 5}})", "Command+Option+N",
                   "Super+Alt+KeyN"},
        StoredCase{"SettingsNotObject", R"({"settings": "Ctrl+K"})", "Command+Option+N",
                   "Super+Alt+KeyN"},
        StoredCase{"Valid", R"({"settings": {"shortcut": "Ctrl+Shift+K", "theme": "dark"}})",
                   "Ctrl+Shift+K", "Control+Shift+KeyK"}),
    [](const auto& info) { return info.param.name; });

// Nothing was registered before, so the save does not rely on start-up having run. The unrelated
// key has to come through although the file is written anew.
TEST_F(SettingsTest, SaveStoresRegistersAndKeepsOtherKeys) {
    store_file(R"({"other": [1, 2], "settings": {"shortcut": "N"}})");
    ASSERT_TRUE(save_settings(app_, {"Ctrl+Space"}));

    EXPECT_EQ(
        nlohmann::json::parse(stored_file()),
        nlohmann::json::parse(R"({"other": [1, 2], "settings": {"shortcut": "Ctrl+Space"}})"));
    EXPECT_EQ(get_settings(app_).shortcut, "Ctrl+Space");
    EXPECT_EQ(registered(), std::vector<std::string>{"Control+Space"});
}

// A file that cannot be read is never lost without a word: start-up says which, why, what is
// in use and where the next save keeps it, and that save keeps it there first.
TEST_F(SettingsTest, UnreadableFileIsReportedAndKeptBeforeTheSave) {
    store_file("not json at all");
    const auto file = (dir_ / "settings.json").string();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(register_stored_shortcut(app_));
    const auto said = testing::internal::GetCapturedStderr();
    // The n could begin null, so parsing fails at the o: column 2, last read 'no'.
    const std::string announced_start =
        "Unreadable settings file: " + file +
        ": not valid JSON: parse error at line 1, column 2: syntax error while parsing "
        "value - invalid literal; last read: 'no'; the default shortcut "
        "Command+Option+N is in use, and the next save keeps the file as ";
    ASSERT_TRUE(said.starts_with(announced_start)) << said;
    // What is left after the fixed text is the copy's path; the extra 1 takes off the closing
    // newline.
    const auto copy = said.substr(announced_start.size(), said.size() - announced_start.size() - 1);
    EXPECT_TRUE(
        std::regex_match(copy, std::regex(".*/settings\\.json\\.\\d{8}T\\d{6}Z\\.unreadable")))
        << copy;
    EXPECT_EQ(registered(), std::vector<std::string>{"Super+Alt+KeyN"});

    testing::internal::CaptureStderr();
    ASSERT_TRUE(save_settings(app_, {"Command+Option+N"}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Kept the unreadable settings file as " + copy + "\n");
    EXPECT_EQ(testing_support::read_text(copy), "not json at all");
    EXPECT_EQ(stored_file(),
              "{\n  \"settings\": {\n    \"shortcut\": \"Command+Option+N\"\n  }\n}\n");

    // Kept once: a later save just replaces the new file.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(save_settings(app_, {"Ctrl+K"}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A refusal is said in words the settings page can show, and costs the user nothing: the file
// and the desktop keep the shortcut they had.
TEST_F(SettingsTest, ATextThatDoesNotParseIsRefusedAndChangesNothing) {
    store_file(R"({"settings": {"shortcut": "Ctrl+K"}})");
    ASSERT_TRUE(register_stored_shortcut(app_));
    const auto before = stored_file();

    // Parsing comes before any write, so there is nothing to undo. The message names the key in
    // lower case, f1.
    EXPECT_EQ(save_settings(app_, {"Command+F1"}).error().message, "Unknown key: f1");
    EXPECT_EQ(stored_file(), before);
    EXPECT_EQ(get_settings(app_).shortcut, "Ctrl+K");
    EXPECT_EQ(registered(), std::vector<std::string>{"Control+KeyK"});
}

class RefusedShortcut : public SettingsTest,
                        public testing::WithParamInterface<std::optional<std::string>> {};

// The text parses and only the desktop refuses it, after the file was written, so both the file
// and the registration have to be rolled back.
TEST_P(RefusedShortcut, PutsTheOneBeforeBackInTheFileAndOnTheDesktop) {
    if (GetParam())
        store_file(*GetParam());
    ASSERT_TRUE(register_stored_shortcut(app_));
    const auto before = registered();
    fake_.global_shortcuts.refused["Control+Alt+KeyT"] = "taken by another program";

    auto result = save_settings(app_, {"Ctrl+Alt+T"});
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message, "taken by another program");
    // With no file at the start, the file afterwards holds an empty object: the shortcut is taken
    // out again, and the default is not written as though the user had chosen it.
    EXPECT_EQ(nlohmann::json::parse(stored_file()),
              nlohmann::json::parse(GetParam().value_or("{}")));
    EXPECT_EQ(registered(), before);
}

INSTANTIATE_TEST_SUITE_P(
    StoredOrNot, RefusedShortcut,
    testing::Values(std::optional<std::string>(R"({"settings": {"shortcut": "Ctrl+K"}})"),
                    std::nullopt));

TEST_F(SettingsTest, TheCommandAnswersHowTheShortcutStands) {
    auto status = [this] {
        return dispatch_command(app_, "get_settings", nlohmann::json::object())->value();
    };
    store_file(R"({"settings": {"shortcut": "Command+F1"}})");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(register_stored_shortcut(app_));
    (void)testing::internal::GetCapturedStderr();
    // The stored text is returned unchanged though it does not parse, so the page can show it
    // beside the error.
    EXPECT_EQ(status(), nlohmann::json::parse(R"({"shortcut": "Command+F1",
        "shortcut_status": {"state": "failed", "desktop_decides": false,
                            "error": "Unknown key: f1"}})"));

    ASSERT_TRUE(save_settings(app_, {"Ctrl+K"}));
    EXPECT_EQ(status()["shortcut_status"],
              nlohmann::json::parse(R"({"state": "active", "desktop_decides": false})"));

    // Where the desktop decides, it answers later and may bind another trigger.
    using Binding = platform::ShortcutBinding;
    fake_.global_shortcuts.binding_state = {Binding::State::pending, true, {}, {}};
    EXPECT_EQ(status()["shortcut_status"],
              nlohmann::json::parse(R"({"state": "pending", "desktop_decides": true})"));
    // A bound shortcut is reported as active, with the desktop's own trigger text, which need not
    // match the stored Ctrl+K.
    fake_.global_shortcuts.binding_state = {Binding::State::bound, true, "Press <Super>F9", {}};
    EXPECT_EQ(status()["shortcut_status"], nlohmann::json::parse(R"({"state": "active",
        "desktop_decides": true, "trigger": "Press <Super>F9"})"));
}

TEST_F(SettingsTest, FailedSaveKeepsTheValueInMemoryAndDoesNotReRegister) {
    // A plain file where the directory should be: it cannot be created, even by root.
    std::ofstream(root_ / "blocker") << "x";
    dir_ = root_ / "blocker" / "com.tavren.app";
    ASSERT_TRUE(register_stored_shortcut(app_));
    // Drops the start-up registration from the list, so the empty list below speaks for the save
    // alone.
    fake_.global_shortcuts.calls.clear();

    auto result = save_settings(app_, {"Ctrl+K"});
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().message.find("blocker"), std::string::npos) << result.error().message;
    // Memory and desktop now disagree: get_settings gives Ctrl+K while the default is still
    // registered, because registering comes after the write that failed.
    EXPECT_EQ(get_settings(app_).shortcut, "Ctrl+K");
    EXPECT_TRUE(fake_.global_shortcuts.calls.empty());
    EXPECT_EQ(registered(), std::vector<std::string>{"Super+Alt+KeyN"});
}

TEST_F(SettingsTest, StartUpReportsAShortcutThatDoesNotRegisterAndGoesOn) {
    store_file(R"({"settings": {"shortcut": "Command+F1"}})");
    testing::internal::CaptureStderr();
    auto result = register_stored_shortcut(app_);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Failed to register shortcut: Unknown key: f1\n");
    // A bad shortcut is reported and start-up still succeeds; the default is not registered in its
    // place, so none is active.
    EXPECT_TRUE(result);
    EXPECT_TRUE(registered().empty());
}

// A store that cannot be opened is a harder failure than a bad shortcut: start-up and save return
// the error itself without touching the desktop, while a read answers with the default.
TEST(SettingsStore, UnopenableStoreFailsStartUpAndSaveButNotGet) {
    platform::fake::FakeBackend fake;
    App app(fake.shell, fake.global_shortcuts, fake.workspace, fake.opener,
            make_app_state([]() -> Result<fs::path> {
                return fail(ErrorKind::storage, "no home directory");
            }));
    const Error homeless{ErrorKind::storage, "no home directory"};
    EXPECT_EQ(register_stored_shortcut(app).error(), homeless);
    EXPECT_EQ(save_settings(app, {"N"}).error(), homeless);
    EXPECT_EQ(get_settings(app).shortcut, "Command+Option+N");
    EXPECT_TRUE(fake.global_shortcuts.calls.empty());
}

}  // namespace
}  // namespace tavren
