// Hostile and broken input: every answer is a JSON status the client understands, never a
// crash, and the process stops cleanly when asked.
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "service_fixture.hpp"

namespace memoryd {
namespace {

using testing_support::body_of;
using testing_support::demo_service;
using testing_support::get;
using testing_support::run_to_end;
using testing_support::RunningService;

class TraversalNames : public testing::TestWithParam<const char*> {};

TEST_P(TraversalNames, NeverLeaveTheImageStore) {
    for (const char* folder : {"/images/", "/thumbnails/"}) {
        // Each name is tried on both picture routes, because each has to refuse it by itself.
        const auto result = get(std::string(folder) + GetParam());
        EXPECT_EQ(result->status, 404) << folder << GetParam();
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
        // The first line of /etc/passwd normally begins with "root:", so a leaked file shows in
        // the body itself.
        EXPECT_EQ(result->body.find("root:"), std::string::npos);
    }
}

// The names climb with plain dots, with percent-encoded ones in either case, with backslashes and
// by absolute path. Others catch a wrong number of decodings: "%252e" decoded once is the harmless
// text "%2e", and only a second decoding makes it a dot. "%00" would cut a C string short, leaving
// "snap_000001.svg" of a name that ends in ".png".
INSTANTIATE_TEST_SUITE_P(Names, TraversalNames,
                         testing::Values("../../../../etc/passwd",
                                         "..%2F..%2F..%2F..%2Fetc%2Fpasswd",
                                         "..%2f..%2fetc%2fpasswd", "%2e%2e%2f%2e%2e%2fetc%2fpasswd",
                                         "..", "%2E%2E", "..%5C..%5Cwindows%5Cwin.ini",
                                         "..\\..\\etc\\passwd", "%2Fetc%2Fpasswd",
                                         "screenshots%2Fsnap_000001.svg", "snap_000001.svg%00.png",
                                         "snap_000001.svg%2F..", "./snap_000001.svg",
                                         "%252e%252e%252fetc%252fpasswd", "", "nope.svg"));

class HostileRequests : public testing::TestWithParam<std::string> {};

TEST_P(HostileRequests, GetAJsonAnswerAndLeaveTheServiceUp) {
    const auto result = get(GetParam());
    // Found, not found and not valid are all fair answers to such input, so the test doesn't say
    // which; a server error or any other status fails.
    EXPECT_TRUE(result->status == 200 || result->status == 404 || result->status == 422)
        << GetParam() << " -> " << result->status << " " << result->body.substr(0, 200);
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
    // Called only to parse the body; the value is not needed.
    body_of(result);
    // Asking after each request ties a crash to the input that caused it.
    EXPECT_EQ(get("/health")->status, 200);
}

// The groups are bytes that are not UTF-8, NUL bytes, full-text operators and quotes, SQL
// fragments, very long queries, numbers and dates at or past their limits, and repeated
// parameters. 99999999999999999999, for one, is above 9223372036854775807, the largest signed
// 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Requests, HostileRequests,
    testing::Values("/search?q=%FF%FE%FD&k=30", "/search?q=%00&k=30", "/search?q=a%00b",
                    "/search?q=%22&k=30", "/search?q=NEAR(a+b)+AND+*", "/search?q=title:x+OR+-y",
                    "/search?q=%27+OR+1%3D1+--", "/search?q=%22%29%3B+DROP+TABLE+snapshots%3B+--",
                    "/search?q=" + std::string(6000, 'a'),
                    "/search?q=" + std::string(3000, '+') + "x",
                    "/search?q=goal%3A%27%20OR%201%3D1", "/search?q=goal%3A",
                    "/search?q=", "/search?q=x&k=99999999999999999999", "/search?q=x&k=1e3",
                    "/search?q=x&start=99999999999999999999",
                    "/search?q=x&start=-9223372036854775808",
                    "/search?q=x&start=9999-12-31T23:59:59.999Z&end=9999-12-31T23:59:59.999Z",
                    "/search?q=x&threshold=-0", "/search?q=x&threshold=1e308",
                    "/snapshots/range?start_date=0001-01-01&end_date=9999-12-31",
                    "/snapshots/range?start_date=&end_date=", "/snapshots/range?k=1000",
                    "/snapshots/%27%20OR%20%271%27%3D%271", "/snapshots/%FF", "/snapshots/%00",
                    "/episodes/%22%3B--", "/search/similar?snapshot_id=%27&k=1",
                    "/search/similar?snapshot_id=snap_000001&k=100&threshold=0",
                    "/snapshots/range?k=10&k=abc", "/search?q=x&q=y&types=snapshot,snapshot"));

TEST(Lifecycle, StopsCleanlyOnInterruptAndTerminate) {
    for (const int signal : {SIGINT, SIGTERM}) {
        RunningService service;
        auto client = service.client();
        // An answered request first shows that the service is up, so the signal reaches a running
        // service and not one still starting.
        ASSERT_TRUE(client.Get("/health"));
        EXPECT_EQ(service.stop(signal, 10), 0) << "signal " << signal;
    }
}

// The scratch files of a run without --db, by the name of the process that made them.
std::vector<std::filesystem::path> scratch_files_of(pid_t pid) {
    std::vector<std::filesystem::path> found;
    // The closing dash matters: without it, process 12 would also match the files of process 123.
    const std::string prefix = "memoryd-" + std::to_string(pid) + "-";
    std::error_code error;
    // With an error code, a missing /dev/shm gives an empty iterator instead of an exception, so
    // the result is simply empty.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm", error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(Lifecycle, AKilledRunsScratchStoreIsRemovedByTheNextStart) {
    if (!std::filesystem::is_directory("/dev/shm")) {
        GTEST_SKIP() << "no memory-backed storage here";
    }
    RunningService killed(std::vector<std::string>{});
    // Taken before the kill, because the files are looked up by this id after the process has
    // gone.
    const pid_t pid = killed.pid();
    ASSERT_FALSE(scratch_files_of(pid).empty());
    // SIGKILL cannot be caught, so no clean-up code of the service gets to run.
    killed.stop(SIGKILL);
    ASSERT_FALSE(scratch_files_of(pid).empty()) << "a killed run cannot clean up after itself";
    RunningService next(std::vector<std::string>{});
    EXPECT_TRUE(scratch_files_of(pid).empty());
    // The new run must clear only what dead runs left: its own scratch files have to be there
    // still.
    EXPECT_FALSE(scratch_files_of(next.pid()).empty());
}

TEST(Lifecycle, APortInUseFailsWithAReason) {
    // The shared demo service already holds this port, so the second process has to fail to listen
    // and end by itself.
    const auto finished = run_to_end({"--port", std::to_string(demo_service().port())});
    EXPECT_EQ(finished.status, 1);
    EXPECT_NE(finished.error_output.find("cannot listen on 127.0.0.1:"), std::string::npos)
        << finished.error_output;
}

TEST(Lifecycle, BadArgumentsShowTheUsage) {
    const auto finished = run_to_end({"--port", "eighty"});
    // Status 2 tells a wrong command line from a failure while starting, which is 1 in the test
    // above.
    EXPECT_EQ(finished.status, 2);
    EXPECT_NE(finished.error_output.find("Usage: memoryd"), std::string::npos);
}

TEST(Lifecycle, ADatabaseFileKeepsItsDataAndIsSeededOnlyOnce) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("memoryd-http-test-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path);
    int first_count = 0;
    {
        // Each service lives in its own block, so the first is destroyed before the second opens
        // the same file.
        RunningService service({"--demo", "--db", path.string()});
        auto client = service.client();
        first_count = body_of(client.Get("/health"))["snapshots"];
        // Keeps the comparison below from passing on an empty store, where 0 would equal 0.
        EXPECT_GT(first_count, 100);
    }
    {
        RunningService service({"--demo", "--db", path.string()});
        auto client = service.client();
        // Run again with --demo: a second seeding that added moments would raise the count, and a
        // lost file or a failed write would lower it.
        EXPECT_EQ(body_of(client.Get("/health"))["snapshots"], first_count);
        EXPECT_FALSE(body_of(client.Get("/search?q=run&k=5"))["results"].empty());
    }
    // SQLite may leave its write-ahead log and shared-memory files beside the database; removing
    // one that isn't there is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(path.string() + suffix);
    }
}

TEST(Lifecycle, WithoutDemoDataTheAnswersAreEmptyButWellFormed) {
    RunningService service(std::vector<std::string>{});
    auto client = service.client();
    const auto me = body_of(client.Get("/me"));
    // With no moments there is no oldest one, and the field is left out altogether instead of
    // being sent as null.
    EXPECT_FALSE(me.contains("oldest_snapshot"));
    EXPECT_TRUE(body_of(client.Get("/snapshots/range?k=10"))["snapshots"].empty());
    EXPECT_TRUE(body_of(client.Get("/search?q=anything"))["results"].empty());
    // A goal query, "goal:" once decoded, must also give an empty list when there is nothing
    // stored.
    EXPECT_TRUE(body_of(client.Get("/search?q=goal%3Agoal_learning"))["results"].empty());
}

}  // namespace
}  // namespace memoryd
