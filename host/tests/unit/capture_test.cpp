/*
 * Checks the two forms a captured text takes: the line echoed to a stream by capture_memory, and
 * the JSON record that CaptureLog appends to captures.jsonl. The echo leaves the text untouched,
 * line feeds included, while the record escapes them so that one capture is always one line.
 * CaptureLog gets its directory from a function that may itself fail, which lets the tests point
 * it at scratch directories and at broken places.
 */
#include "features/capture.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "scratch_dir.hpp"

namespace tavren {
namespace {

struct CaptureCase {
    std::string name;
    std::string content;
    std::string line;
};

class CaptureMemory : public testing::TestWithParam<CaptureCase> {};

// An ostringstream keeps every byte, so the comparison covers trailing blanks, line feeds and
// NULs.
TEST_P(CaptureMemory, WritesOneLineWithTheContentUntouched) {
    std::ostringstream out;
    capture_memory(GetParam().content, out);
    EXPECT_EQ(out.str(), GetParam().line);
}

// The text is never trimmed, so "second\n" ends in two line feeds, its own and the one that closes
// the echo. The NUL case passes explicit lengths because a plain literal would stop at the NUL; 22
// is 18 for the prefix, 3 for the content and 1 for the line feed.
INSTANTIATE_TEST_SUITE_P(
    Contents, CaptureMemory,
    testing::Values(CaptureCase{"Plain", "hello world", "Capturing memory: hello world\n"},
                    CaptureCase{"NonAscii", "Grüße, 東京 👋", "Capturing memory: Grüße, 東京 👋\n"},
                    CaptureCase{"MultiLine", "first\nsecond\n",
                                "Capturing memory: first\nsecond\n\n"},
                    CaptureCase{"Untrimmed", "  padded\t", "Capturing memory:   padded\t\n"},
                    CaptureCase{"EmbeddedNul", std::string("a\0b", 3),
                                std::string("Capturing memory: a\0b\n", 22)}),
    [](const auto& info) { return info.param.name; });

using namespace std::chrono;

TEST(CaptureRecord, IsOneJsonLineWithTheTimeInUtcToTheMillisecond) {
    const auto at = sys_days{2026y / 12 / 18} + 9h + 5min + 7s + 42ms;
    // The line feed inside the text appears as the two characters \n, and the only real one ends
    // the record. 42 ms is padded to .042.
    EXPECT_EQ(
        capture_record("a \"quoted\"\nthought", at),
        "{\"text\":\"a \\\"quoted\\\"\\nthought\",\"captured_at\":\"2026-12-18T09:05:07.042Z\"}\n");
    // Empty text is still recorded, and a whole second still prints its three decimals.
    EXPECT_EQ(capture_record("", sys_days{1970y / 1 / 1}),
              "{\"text\":\"\",\"captured_at\":\"1970-01-01T00:00:00.000Z\"}\n");
}

TEST(CaptureLog, KeepsEveryCaptureReadableInAPrivateFile) {
    testing_support::ScratchDir scratch;
    // None of these three levels exists, so append has to create them all.
    const auto dir = scratch.path() / "not" / "there" / "yet";
    const CaptureLog log([&]() -> Result<std::filesystem::path> { return dir; });
    // A text of over 10,000 characters, line breaks of both kinds, bytes that are not valid UTF-8,
    // and non-ASCII text.
    const std::vector<std::string> texts{std::string(10'000, 'x') + "end", "first\nsecond\r\nthird",
                                         "broken \xff\xfe bytes", "Grüße 👋"};
    for (const auto& text : texts)
        ASSERT_TRUE(log.append(text, system_clock::now()));

    const auto file = dir / "captures.jsonl";
    // Read and write for the owner and nothing for group or others, that is mode 0600.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::istringstream lines(testing_support::read_text(file));
    std::vector<std::string> read;
    // Splitting at line feeds is itself a check: a raw one inside a record would leave a fragment
    // that parse rejects by throwing.
    for (std::string line; std::getline(lines, line);) {
        const auto record = nlohmann::json::parse(line);
        EXPECT_TRUE(record.at("captured_at").get<std::string>().ends_with("Z"));
        read.push_back(record.at("text").get<std::string>());
    }
    // Order is kept, and each of the two invalid bytes comes back as one replacement character.
    EXPECT_EQ(read, (std::vector<std::string>{texts[0], texts[1], "broken \ufffd\ufffd bytes",
                                              texts[3]}));
}

// A run killed in the middle of a write leaves half a record with no line feed; the next
// capture must not be glued onto it, or both become one line that no reader can parse.
TEST(CaptureLog, StartsOnALineOfItsOwnAfterATornTail) {
    testing_support::ScratchDir scratch;
    const auto dir = scratch.path();
    const CaptureLog log([&]() -> Result<std::filesystem::path> { return dir; });
    const auto at = sys_days{2026y / 12 / 18};
    const auto whole = capture_record("before", at);
    // The file ends cleanly, in half a record, or in an empty line. Only the half record needs a
    // line feed before the new one, as the other two already end in one.
    for (const std::string torn : {"", "{\"text\":\"half a thou", "\n"}) {
        testing_support::write_text(dir / "captures.jsonl", whole + torn);
        ASSERT_TRUE(log.append("after", at));
        EXPECT_EQ(testing_support::read_text(dir / "captures.jsonl"),
                  whole + torn + (torn.empty() || torn.ends_with('\n') ? "" : "\n") +
                      capture_record("after", at))
            << torn;
    }
}

TEST(CaptureLog, SaysWhyItCouldNotKeepACapture) {
    testing_support::ScratchDir scratch;
    testing_support::write_text(scratch.path() / "file", "");
    // "file" is a regular file, so no directory can be made beneath it.
    const CaptureLog blocked(
        [&]() -> Result<std::filesystem::path> { return scratch.path() / "file" / "data"; });
    const auto kept = blocked.append("x", system_clock::now());
    ASSERT_FALSE(kept);
    EXPECT_EQ(kept.error().kind, ErrorKind::storage);
    EXPECT_NE(kept.error().message.find("file/data"), std::string::npos) << kept.error().message;

    const CaptureLog homeless(
        []() -> Result<std::filesystem::path> { return fail(ErrorKind::storage, "no home"); });
    // The directory function's error is passed on unchanged, both kind and message.
    EXPECT_EQ(homeless.append("x", system_clock::now()).error(),
              (Error{ErrorKind::storage, "no home"}));

    // The file a directory, and a full disk (the file a link to /dev/full).
    const auto dir = scratch.path() / "data";
    const CaptureLog log([&]() -> Result<std::filesystem::path> { return dir; });
    // Opening a directory for writing fails, so this exercises the open step, not the creation of
    // the data directory.
    std::filesystem::create_directories(dir / "captures.jsonl");
    EXPECT_EQ(log.append("x", system_clock::now()).error().message,
              "cannot open " + (dir / "captures.jsonl").string() + ": Is a directory");
    // The directory is empty, so remove succeeds and frees the name for the link.
    std::filesystem::remove(dir / "captures.jsonl");
    // /dev/full opens normally and fails on write, which is why the message below differs from the
    // one for opening.
    std::filesystem::create_symlink("/dev/full", dir / "captures.jsonl");
    EXPECT_EQ(log.append("x", system_clock::now()).error().message,
              "cannot write to " + (dir / "captures.jsonl").string() + ": No space left on device");
}

}  // namespace
}  // namespace tavren
