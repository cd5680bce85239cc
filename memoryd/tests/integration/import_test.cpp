// memoryd --import over a fixture folder: PNG, JPEG and WebP read and searchable, an
// unreadable file named, a second import skipping what the first took.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "service_fixture.hpp"

namespace memoryd::testing_support {
namespace {

namespace fs = std::filesystem;

// Runs memoryd with `args`; its standard output.
std::string output_of(const std::string& args) {
    std::string out;
    // Standard error is folded in, so error messages are part of the result too. The line goes
    // through a shell, so callers must quote paths inside `args` themselves.
    FILE* pipe = ::popen((std::string("'") + MEMORYD_BINARY + "' " + args + " 2>&1").c_str(), "r");
    char buffer[512];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        out += buffer;
    }
    // If the pipe could not be opened, the result is an empty string; otherwise pclose waits for
    // the process, and its exit status is dropped.
    if (pipe != nullptr) {
        ::pclose(pipe);
    }
    return out;
}

// The time zone is set before any memoryd starts, because the child processes inherit it and the
// timestamps expected below are in UTC.
TEST(Import, ReadsAFolderOnceAndNamesWhatItCannotRead) {
    ::setenv("TZ", "UTC", 1);
    // The process id keeps test runs going on at the same time apart, and the removal clears what
    // an earlier process with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("memoryd-import-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Works on a copy, so that changing a file's time below leaves the fixtures as they are.
    fs::copy(MEMORYD_FIXTURES "/import", dir / "pictures");
    // A picture whose name says nothing is dated by its file.
    const timespec times[2] = {{1'741'064'767, 0}, {1'741'064'767, 0}};  // 2025-03-04 05:06:07
    ::utimensat(AT_FDCWD, (dir / "pictures" / "marmalade.jpg").c_str(), times, 0);
    const std::string args = "--import '" + (dir / "pictures").string() + "' --db '" +
                             (dir / "data" / "m.db").string() + "'";

    EXPECT_EQ(output_of(args),
              "memoryd: imported 3 screenshots, 0 already imported, 1 unreadable: broken.png\n");
    // The same command again: the three pictures are recognised and skipped, while the broken one,
    // never taken in, is tried and named again.
    EXPECT_EQ(output_of(args),
              "memoryd: imported 0 screenshots, 3 already imported, 1 unreadable: broken.png\n");

    // Started without --demo on the imported database, so each word can only be found in an
    // imported picture.
    RunningService service({"--db", (dir / "data" / "m.db").string()});
    auto client = service.client();
    const auto found = [&](const std::string& word) {
        auto result = client.Get("/search?q=" + word);
        return result ? nlohmann::json::parse(result->body)["results"] : nlohmann::json();
    };
    const auto heliotrope = found("heliotrope");
    ASSERT_EQ(heliotrope.size(), 1U);
    EXPECT_EQ(heliotrope[0]["timestamp"], "2026-12-01T14:03:22.000Z");
    const auto marmalade = found("marmalade");
    ASSERT_EQ(marmalade.size(), 1U);
    EXPECT_EQ(marmalade[0]["timestamp"], "2025-03-04T05:06:07.000Z");
    EXPECT_EQ(found("saxophone").size(), 1U);
    const std::string image = heliotrope[0]["image_path"];
    // The image path is relative to the folder that holds the database, not to the folder the
    // pictures came from.
    EXPECT_TRUE(fs::exists(dir / "data" / image));
    fs::remove_all(dir);
}

TEST(Import, AFolderThatIsNotThereIsAnError) {
    const std::string out = output_of("--import /nonexistent/pictures --db /tmp/unused-memoryd.db");
    EXPECT_EQ(out, "memoryd: cannot read the folder /nonexistent/pictures\n");
    fs::remove_all("/tmp/unused-memoryd.db");
}

}  // namespace
}  // namespace memoryd::testing_support
