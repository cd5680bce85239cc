/*
 * Follows a page's call from the raw bridge message to its effect on the fake platform and the
 * capture file. The bridge checks the sender's origin, parses the body, and sends plain names to
 * the command dispatcher and "plugin:" names to a plugin, subject to the grant. The dispatcher
 * decodes named arguments and runs the command. Fixture holds an App wired to fakes, and
 * BridgeFixture adds a bridge that records what reaches the dispatcher. The last tests cover which
 * addresses the opener plugin hands to the system.
 */
#include "features/commands.hpp"

#include <gtest/gtest.h>

#include "features/app_state.hpp"
#include "platform/fake/fake_platform.hpp"
#include "scratch_dir.hpp"
#include "shell/bridge.hpp"
#include "shell/external_links.hpp"
#include "shell/manifest.hpp"

namespace tavren {
namespace {

using nlohmann::json;
using platform::fake::FakeBackend;

// Member order matters: app is built from the fakes and the scratch directory, so they must be
// constructed before it and destroyed after it.
struct Fixture {
    FakeBackend fake;
    testing_support::ScratchDir data;
    App app{fake.shell, fake.global_shortcuts, fake.workspace, fake.opener,
            make_app_state([dir = data.path()]() -> Result<std::filesystem::path> { return dir; })};
    CaptureLog& captures = app.state().captures;

    std::string kept() const { return testing_support::read_text(data.path() / "captures.jsonl"); }
};

// One call and everything observable about it. A JSON null in `value` means the call resolved with
// null, while nullopt means it was rejected; the two must not be confused when adding cases.
struct DispatchCase {
    std::string name;
    std::string command;
    json args;
    // What the call settles with: resolved with `value`, or rejected with `error`.
    std::optional<json> value;
    // Compared only when `value` is nullopt, and then the error kind must be invalid_argument.
    std::string error;
    std::string printed;             // standard output
    std::vector<std::string> calls;  // window requests, after creating the window
};

class Dispatcher : public testing::TestWithParam<DispatchCase> {};

TEST_P(Dispatcher, DecodesTheNamedArgumentsExactly) {
    const auto& test = GetParam();
    Fixture f;
    // The resize and close commands need a window to act on. Its creation is recorded as a call,
    // so the list is cleared before the command runs.
    ASSERT_TRUE(f.fake.shell.create_window({.label = "quick-capture", .size = {420, 66}}));
    f.fake.shell.calls.clear();

    // capture_memory echoes to the real standard output, so it is intercepted for just this call.
    // Reading it back also ends the interception, which must happen before any later ASSERT can
    // leave the test.
    testing::internal::CaptureStdout();
    const auto outcome = dispatch_command(f.app, test.command, test.args);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), test.printed);

    // The result has two layers: the outer one is empty when no command has that name, and the
    // inner one holds either the value or the error. An unhandled name is therefore not the same
    // as a failed command.
    ASSERT_TRUE(outcome.has_value()) << test.command << " was not handled";
    if (test.value) {
        ASSERT_TRUE(outcome->has_value()) << outcome->error().message;
        // The first * opens the outer layer and the second the inner one.
        EXPECT_EQ(**outcome, *test.value);
    } else {
        ASSERT_FALSE(outcome->has_value());
        EXPECT_EQ(outcome->error(), (Error{ErrorKind::invalid_argument, test.error}));
    }
    // Checked for rejected calls too, whose expected list is empty: a resize with a bad width must
    // not touch the window.
    EXPECT_EQ(f.fake.shell.calls, test.calls);
}

// Braced pairs such as {{"content", 5}} become a JSON object, because each element is a pair that
// starts with a string. Numbers may be whole or fractional (120.5 arrives intact), but neither the
// text "300" nor a boolean is converted to one. Messages name the argument, the command and the
// type found, and unneeded arguments are ignored.
INSTANTIATE_TEST_SUITE_P(
    Calls, Dispatcher,
    testing::Values(
        DispatchCase{"Capture",
                     "capture_memory",
                     {{"content", "a thought"}},
                     json(nullptr),
                     "",
                     "Capturing memory: a thought\n"},
        DispatchCase{"CaptureIgnoresOtherArguments",
                     "capture_memory",
                     {{"content", "x"}, {"extra", 1}},
                     json(nullptr),
                     "",
                     "Capturing memory: x\n"},
        DispatchCase{"CaptureWithoutContent", "capture_memory", json::object(), std::nullopt,
                     "invalid argument `content` for command `capture_memory`: missing"},
        DispatchCase{"CaptureWithNumber",
                     "capture_memory",
                     {{"content", 5}},
                     std::nullopt,
                     "invalid argument `content` for command `capture_memory`: expected a "
                     "string, found a number"},
        DispatchCase{"Resize",
                     "resize_quick_capture",
                     {{"width", 300}, {"height", 120.5}},
                     json(nullptr),
                     "",
                     "",
                     {"quick-capture set_inner_size 300x120.5"}},
        DispatchCase{"ResizeWidthAsText",
                     "resize_quick_capture",
                     {{"width", "300"}, {"height", 120}},
                     std::nullopt,
                     "invalid argument `width` for command `resize_quick_capture`: expected a "
                     "number, found a string"},
        DispatchCase{"ResizeWithoutHeight",
                     "resize_quick_capture",
                     {{"width", 300}},
                     std::nullopt,
                     "invalid argument `height` for command `resize_quick_capture`: missing"},
        DispatchCase{"ResizeWidthAsBoolean",
                     "resize_quick_capture",
                     {{"width", true}, {"height", 1}},
                     std::nullopt,
                     "invalid argument `width` for command `resize_quick_capture`: expected a "
                     "number, found a boolean"},
        DispatchCase{"SaveSettingsShortcutNotText",
                     "save_settings",
                     {{"settings", {{"shortcut", 1}}}},
                     std::nullopt,
                     "invalid argument `settings` for command `save_settings`: expected an "
                     "object with a string member \"shortcut\", found an object"},
        DispatchCase{"SaveSettingsWithoutSettings", "save_settings", json::object(), std::nullopt,
                     "invalid argument `settings` for command `save_settings`: missing"},
        DispatchCase{"Close",
                     "close_quick_capture",
                     json::object(),
                     json(nullptr),
                     "",
                     "",
                     {"quick-capture hide"}}),
    [](const auto& info) { return info.param.name; });

// Names must match exactly: neither a shortened one nor another letter case finds capture_memory.
// The result is empty rather than an error, which leaves the caller to decide how to answer.
TEST(Dispatcher, LeavesUnknownNamesUnhandled) {
    Fixture f;
    EXPECT_FALSE(dispatch_command(f.app, "capture", json::object()));
    EXPECT_FALSE(dispatch_command(f.app, "Capture_Memory", {{"content", "x"}}));
}

TEST(Dispatcher, ACaptureIsSavedOnlyOnceItIsKept) {
    Fixture f;
    testing::internal::CaptureStdout();
    // The * opens the outer layer, so EXPECT_TRUE tests whether the command succeeded, not merely
    // whether it was found.
    EXPECT_TRUE(*dispatch_command(f.app, "capture_memory", {{"content", "kept"}}));
    testing::internal::GetCapturedStdout();
    // The time is the moment of the call, so only the record up to the start of its value can be
    // compared.
    EXPECT_NE(f.kept().find(R"({"text":"kept","captured_at":")"), std::string::npos) << f.kept();

    // A data directory that cannot be made (a file stands in its way) rejects the capture with
    // the reason; the text still reached standard output.
    Fixture blocked;
    testing_support::write_text(blocked.data.path() / "file", "");
    auto& log = blocked.app.state().captures;
    // `log` is a reference into the app's state, so this assignment replaces the log that the
    // command will use.
    log = CaptureLog([dir = blocked.data.path() / "file" /
                            "data"]() -> Result<std::filesystem::path> { return dir; });
    testing::internal::CaptureStdout();
    const auto outcome = *dispatch_command(blocked.app, "capture_memory", {{"content", "lost?"}});
    // The echo comes out even though keeping fails, so the text is not lost without trace.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Capturing memory: lost?\n");
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().kind, ErrorKind::storage);
    // The scratch path sits in the middle of the message, so only its beginning and end are
    // compared.
    EXPECT_TRUE(outcome.error().message.starts_with("cannot create ")) << outcome.error().message;
    EXPECT_TRUE(outcome.error().message.ends_with("file/data: Not a directory"))
        << outcome.error().message;
}

// --- the bridge ----------------------------------------------------------------------------

struct BridgeFixture : Fixture {
    // Declared ahead of the bridge, whose handler appends to it. That handler captures `this`, so
    // the fixture must stay where it was built.
    std::vector<std::string> dispatched;
    Bridge bridge{app,
                  [this](App& a, std::string_view name, const json& args) {
                      // Recorded before anything can throw, so the list shows every name the
                      // bridge let through.
                      dispatched.emplace_back(name);
                      // An invented command that throws, to show that the bridge turns an
                      // exception into a rejection.
                      if (name == "explode")
                          throw std::runtime_error("boom");
                      return dispatch_command(a, name, args);
                  },
                  manifest().grant,
                  {opener_plugin()}};

    // The defaults are the program's own origin and the main window, so a test names only what it
    // wants to be different.
    std::optional<platform::BridgeReply> send(const std::string& body,
                                              std::string origin = "tavren://localhost",
                                              std::string window = "main") {
        return bridge.answer({.origin = origin, .window_label = window, .body = body});
    }
};

TEST(Bridge, AnswersOnlyTheProgramsOwnOrigin) {
    BridgeFixture f;
    const auto body = R"({"cmd":"capture_memory","args":{"content":"x"}})";
    for (const char* origin : {"http://127.0.0.1:8000", "tavren://evil", "https://localhost",
                               "null", "", "tavren://localhost.evil"}) {
        EXPECT_EQ(f.send(body, origin), std::nullopt) << origin;
    }
    // Silence alone would not prove that nothing ran. The same body sent from the right origin
    // then works, so the origin is what made the difference.
    EXPECT_TRUE(f.dispatched.empty());
    testing::internal::CaptureStdout();
    EXPECT_EQ(f.send(body), (platform::BridgeReply{true, "null"}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Capturing memory: x\n");
}

TEST(Bridge, RejectsWhatItCannotRead) {
    BridgeFixture f;
    // A body that is no JSON object with a text `cmd` gets one general message. Later failures
    // name the command. An unpaired surrogate escape does not spoil the message: it turns into a
    // replacement character, and the resulting name is simply unknown.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"not json", "invalid bridge message"},
        {R"(["capture_memory"])", "invalid bridge message"},
        {R"({"cmd":7})", "invalid bridge message"},
        {R"({"cmd":"capture_memory","args":"x"})",
         "invalid arguments for command `capture_memory`: expected an object"},
        {R"({"cmd":"nope"})", "unknown command `nope`"},
        {R"({"cmd":"explode"})", "boom"},
        {R"({"cmd":"nope\ud800"})", "unknown command `nope�`"},
    };
    for (const auto& [body, error] : cases) {
        const auto reply = f.send(body);
        ASSERT_TRUE(reply) << body;
        EXPECT_FALSE(reply->ok) << body;
        // The error travels as a JSON string, so it is parsed before searching. A substring is
        // enough, as the text may say more.
        EXPECT_NE(json::parse(reply->json).get<std::string>().find(error), std::string::npos)
            << body << " -> " << reply->json;
    }
}

TEST(Bridge, ArgumentsMayBeLeftOut) {
    BridgeFixture f;
    // This fixture creates no quick-capture window, so the call also shows that closing one that
    // does not exist succeeds.
    EXPECT_EQ(f.send(R"({"cmd":"close_quick_capture"})"), (platform::BridgeReply{true, "null"}));
}

TEST(Bridge, ChecksPluginCallsAgainstTheGrant) {
    BridgeFixture f;
    // A plugin call is written as plugin:<plugin>|<command>, here open_url of the opener.
    const auto open = R"({"cmd":"plugin:opener|open_url","args":{"url":"https://example.org/"}})";
    EXPECT_EQ(f.send(open), (platform::BridgeReply{true, "null"}));
    EXPECT_EQ(f.fake.opener.opened, std::vector<std::string>{"https://example.org/"});

    // A window the grant does not name, an operation it does not list, and one it lists that
    // this program does not provide.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"settings", R"({"cmd":"plugin:opener|open_url","args":{"url":"https://a.org/"}})"},
        {"main", R"({"cmd":"plugin:positioner|move_window","args":{}})"},
        {"main", R"({"cmd":"plugin:tray|new","args":{}})"},
    };
    for (const auto& [window, body] : refused) {
        const auto reply = f.send(body, "tavren://localhost", window);
        // A refusal is still answered, unlike a message from a foreign origin.
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->ok) << body;
    }
    // Only the permitted call at the top reached the opener.
    EXPECT_EQ(f.fake.opener.opened.size(), 1u);
}

// A mail link may name files for the mail program to attach; those fields never leave.
TEST(Opener, MailLinksLoseTheirAttachments) {
    // Field names are compared after percent-decoding and without regard to case, so
    // "%61ttachment" counts as "attachment". Empty fields between two & are dropped as well, and
    // the ? goes when no field is left. A value that contains "attach" is no field name and stays,
    // and links other than mail are left as they are.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"mailto:a@b.org?attach=/etc/passwd", "mailto:a@b.org"},
        {"mailto:a@b.org?subject=Hi&attachment=file:///home/u/.ssh/id_rsa&body=x",
         "mailto:a@b.org?subject=Hi&body=x"},
        {"mailto:a@b.org?ATTACH=a&%61ttachment=b&Attach", "mailto:a@b.org"},
        {"mailto:?to=a@b.org&attach=x&&cc=c@d.org", "mailto:?to=a@b.org&cc=c@d.org"},
        // Fields that only look alike stay.
        {"mailto:a@b.org?attached=1&subject=attach%3Dx",
         "mailto:a@b.org?attached=1&subject=attach%3Dx"},
        {"mailto:a@b.org", "mailto:a@b.org"},
        {"https://example.org/?attach=x", "https://example.org/?attach=x"},
    };
    for (const auto& [url, handed_on] : cases)
        EXPECT_EQ(external_address(url), handed_on) << url;
    // An address of a scheme that may not be opened gives nothing back, instead of a trimmed
    // version.
    EXPECT_EQ(external_address("file:///etc/passwd?attach=x"), std::nullopt);
}

TEST(Opener, HandsOnlyWebMailAndPhoneAddressesToTheSystem) {
    // The scheme may be in any letter case. Something must follow it, and web addresses need both
    // slashes: "mailto:" and "https:/x" are refused below.
    for (const char* url : {"http://example.org", "HTTPS://example.org/a?b#c",
                            "mailto:someone@example.org", "tel:+4912345"}) {
        EXPECT_TRUE(is_external_url(url)) << url;
    }
    for (const char* url : {"file:///etc/passwd", "tavren://localhost/home", "javascript:alert(1)",
                            "ftp://example.org", "http:", "https:/x", "mailto:", "example.org", "",
                            "smb://host/share"}) {
        EXPECT_FALSE(is_external_url(url)) << url;
    }

    Fixture f;
    const auto plugin = opener_plugin();
    const auto& open_url = plugin.commands.at("open_url");
    // A forbidden scheme and a value that is not text both fail before the opener is called, as
    // the empty list shows.
    EXPECT_FALSE(open_url(f.app, {{"url", "file:///etc/passwd"}}, {}));
    EXPECT_FALSE(open_url(f.app, {{"url", 1}}, {}));
    EXPECT_TRUE(f.fake.opener.opened.empty());
    EXPECT_TRUE(open_url(f.app, {{"url", "MAILTO:a@b.org?Attach=%2Fetc%2Fpasswd&subject=Hi"}}, {}));
    // What reaches the system is the trimmed address, with its scheme spelled as it was given.
    EXPECT_EQ(f.fake.opener.opened, std::vector<std::string>{"MAILTO:a@b.org?subject=Hi"});
    f.fake.opener.fail = "no handler for mailto";
    // A failure in the desktop's opener comes back as a desktop error with its text unchanged.
    EXPECT_EQ(open_url(f.app, {{"url", "mailto:a@b.org"}}, {}).error(),
              (Error{ErrorKind::desktop, "no handler for mailto"}));
}

}  // namespace
}  // namespace tavren
