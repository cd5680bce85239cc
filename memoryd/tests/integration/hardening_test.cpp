// What a client on the same machine can do to the service, and that none of it stalls the
// service, grows it without bound or gets an answer it should not.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "raw_client.hpp"
#include "service_fixture.hpp"

namespace memoryd {
namespace {

using namespace std::chrono_literals;
using testing_support::demo_service;
using testing_support::RawConnection;
using testing_support::request_line;
using testing_support::RunningService;
using testing_support::status_of;

using Clock = std::chrono::steady_clock;

int port() {
    return demo_service().port();
}

struct Exchange {
    int status = 0;
    std::chrono::milliseconds took{};
    std::string answer;
    bool closed = false;  // the service closed the connection after its answer
};

Exchange exchange(const std::string& bytes, bool watch_close = false) {
    RawConnection connection(port());
    EXPECT_TRUE(connection.connected());
    const auto start = Clock::now();
    connection.send(bytes);
    Exchange out;
    out.answer = connection.read_answer(2s);
    out.took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    out.status = status_of(out.answer);
    out.closed = watch_close && connection.closed_within(1s);
    return out;
}

// What becomes of the connection after the answer.
enum class Fate {
    open,              // free to carry the next request
    closed,            // closed: nothing after this head can be trusted
    closed_by_library  // the HTTP library's own short answer, not JSON, then closed
};

struct Row {
    const char* name;
    std::string (*request)();
    int status;  // 0: closed without an answer
    Fate fate = Fate::open;
};

std::string with_host(const std::string& host, const std::string& target = "/health") {
    return "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
}

class RefusedAtOnce : public testing::TestWithParam<Row> {};

TEST_P(RefusedAtOnce, WithTheRightStatusWithinASecond) {
    const Exchange result = exchange(GetParam().request(), GetParam().fate != Fate::open);
    EXPECT_EQ(result.status, GetParam().status) << GetParam().name << ": " << result.answer;
    EXPECT_LT(result.took, 1000ms) << GetParam().name;
    if (GetParam().fate != Fate::open) {
        EXPECT_TRUE(result.closed) << GetParam().name;
    }
    if (result.status >= 400 && GetParam().fate != Fate::closed_by_library) {
        EXPECT_NE(result.answer.find("application/json"), std::string::npos) << GetParam().name;
        EXPECT_NE(result.answer.find("\"detail\""), std::string::npos) << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedAtOnce,
    testing::Values(
        // Bodies: none is ever needed, so any announced one is refused unread.
        Row{"get with a body",
            [] {
                return request_line("GET", "/health", port(), "Content-Length: 5\r\n") + "hello";
            },
            413, Fate::closed},
        Row{"chunked get",
            [] { return request_line("GET", "/health", port(), "Transfer-Encoding: chunked\r\n"); },
            413, Fate::closed},
        Row{"a zero length is no body",
            [] { return request_line("GET", "/health", port(), "Content-Length: 0\r\n"); }, 200},
        // Heads that would take memory.
        Row{"100 header lines",
            [] {
                std::string extra;
                for (int i = 0; i < 100; ++i) {
                    extra += "X-Field-" + std::to_string(i) + ": v\r\n";
                }
                return request_line("GET", "/health", port(), extra);
            },
            431, Fate::closed},
        Row{"one 20 KB header",
            [] {
                return request_line("GET", "/health", port(),
                                    "X-Big: " + std::string(20'000, 'a') + "\r\n");
            },
            431, Fate::closed},
        Row{"a 10 KB target",
            [] { return request_line("GET", "/search?q=" + std::string(10'000, 'a'), port()); },
            414, Fate::closed},
        // Host: only this service's own names, so a rebinding page reads nothing.
        Row{"a foreign host",
            [] { return with_host("attacker.example:" + std::to_string(port())); }, 421},
        Row{"the right name on another port", [] { return with_host("127.0.0.1:1"); }, 421},
        Row{"a loopback name without a port", [] { return with_host("127.0.0.1"); }, 200},
        Row{"a foreign host without a port", [] { return with_host("attacker.example"); }, 421},
        Row{"no host at all", [] { return std::string("GET /health HTTP/1.1\r\n\r\n"); }, 421},
        Row{"localhost", [] { return with_host("localhost:" + std::to_string(port())); }, 200},
        Row{"another loopback address",
            [] { return with_host("127.1.2.3:" + std::to_string(port())); }, 200},
        Row{"IPv6 loopback", [] { return with_host("[::1]:" + std::to_string(port())); }, 200},
        // Methods: only reading, answered before any body arrives.
        Row{"post without a body", [] { return request_line("POST", "/search", port()); }, 405},
        Row{"post announcing a body that never comes",
            [] { return request_line("POST", "/search", port(), "Content-Length: 100\r\n"); }, 405,
            Fate::closed},
        Row{"put", [] { return request_line("PUT", "/snapshots/snap_000001", port()); }, 405},
        Row{"delete", [] { return request_line("DELETE", "/episodes/ep_00001", port()); }, 405},
        Row{"patch", [] { return request_line("PATCH", "/me", port()); }, 405},
        Row{"trace", [] { return request_line("TRACE", "/", port()); }, 405},
        Row{"an invented method", [] { return request_line("BREW", "/", port()); }, 405},
        // Dates outside the years 0000 to 9999.
        Row{"the smallest integer as a date",
            [] {
                return request_line("GET", "/snapshots/range?start_date=-9223372036854775808",
                                    port());
            },
            422},
        Row{"a date after 9999",
            [] { return request_line("GET", "/search?q=run&start=253402300800000", port()); }, 422},
        // Framing that two readers could read differently: refused, and nothing after it on
        // the connection is read.
        Row{"two Host headers, the right one first",
            [] { return request_line("GET", "/health", port(), "Host: attacker.example\r\n"); },
            400, Fate::closed},
        Row{"a zero Content-Length, then another",
            [] {
                return request_line("GET", "/health", port(),
                                    "Content-Length: 0\r\nContent-Length: 50\r\n") +
                       request_line("GET", "/search?q=x", port());
            },
            400, Fate::closed},
        Row{"the same Content-Length twice",
            [] {
                return request_line("GET", "/health", port(),
                                    "Content-Length: 0\r\nContent-Length: 0\r\n");
            },
            400, Fate::closed},
        Row{"two Transfer-Encodings",
            [] {
                return request_line(
                           "GET", "/health", port(),
                           "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n") +
                       "0\r\n\r\n";
            },
            400, Fate::closed},
        Row{"white space before a header's colon",
            [] { return request_line("GET", "/health", port(), "X-Field : v\r\n"); }, 400,
            Fate::closed},
        Row{"a target that is no path", [] { return request_line("GET", "health", port()); }, 400,
            Fate::closed},
        // Not HTTP/1: the library ends these itself, without or with its own short answer.
        Row{"binary bytes", [] { return std::string("\x16\x03\x01\x02\xfc\r\n\r\n"); }, 0,
            Fate::closed_by_library},
        Row{"a request line without a version",
            [] { return std::string("GET /health\r\nHost: x\r\n\r\n"); }, 400,
            Fate::closed_by_library},
        Row{"an HTTP/2 preface", [] { return std::string("PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n"); },
            505, Fate::closed_by_library}));

// A body is never read, so one that is itself a request is never answered as one: whatever
// the method, one answer comes, then the connection closes.
class AnnouncedBody : public testing::TestWithParam<const char*> {};

TEST_P(AnnouncedBody, IsNeverReadAsARequest) {
    std::string body = request_line("GET", "/search?q=x", port());
    body.resize(50, ' ');
    RawConnection connection(port());
    connection.send(request_line(GetParam(), "/health", port(), "Content-Length: 50\r\n") + body);
    const std::string first = connection.read_answer(2s);
    EXPECT_TRUE(status_of(first) == 405 || status_of(first) == 413) << first;
    EXPECT_EQ(connection.read_answer(500ms), "");
    EXPECT_TRUE(connection.closed_within(1s));
}

INSTANTIATE_TEST_SUITE_P(Methods, AnnouncedBody, testing::Values("POST", "PUT", "GET"));

TEST(Hardening, PipelinedRequestsThenAHalfCloseAreAllAnsweredThenClosed) {
    RawConnection connection(port());
    std::string requests;
    for (int i = 0; i < 10; ++i) {
        requests += request_line("GET", i % 2 == 0 ? "/search?q=run" : "/health", port());
    }
    connection.send(requests);
    connection.finish_sending();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(status_of(connection.read_answer(3s)), 200) << "answer " << i + 1;
    }
    EXPECT_TRUE(connection.closed_within(2s));
}

TEST(Hardening, AtTheCapIdleConnectionsMakeRoomForNewClients) {
    // This test holds more connections than a process may open by default.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096));
    setrlimit(RLIMIT_NOFILE, &files);
    ASSERT_GE(files.rlim_cur, 1200U);

    RunningService fresh(std::vector<std::string>{});
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 1100; ++i) {
        idle.push_back(std::make_unique<RawConnection>(fresh.port()));
    }
    // Newcomers that stay connected, each taking the place of one that only held a socket.
    std::vector<std::unique_ptr<RawConnection>> newcomers;
    int answered = 0;
    for (int i = 0; i < 40; ++i) {
        newcomers.push_back(std::make_unique<RawConnection>(fresh.port()));
        newcomers.back()->send(request_line("GET", "/health", fresh.port()));
        answered += status_of(newcomers.back()->read_answer(3s)) == 200 ? 1 : 0;
    }
    EXPECT_EQ(answered, 40);
}

TEST(Hardening, RangeHeadersGetTheWholeAnswerOnce) {
    // 8 KB of ranges, 2 700 of them, each asking for the whole body again.
    std::string ranges = "Range: bytes=0-";
    for (int i = 1; i < 2700; ++i) {
        ranges += ",0-";
    }
    const Exchange plain = exchange(request_line("GET", "/search?q=design&k=30", port()));
    const Exchange ranged =
        exchange(request_line("GET", "/search?q=design&k=30", port(), ranges + "\r\n"));
    EXPECT_EQ(plain.status, 200);
    EXPECT_EQ(ranged.status, 200);
    EXPECT_EQ(ranged.answer.size(), plain.answer.size());
    EXPECT_EQ(ranged.answer.find("multipart"), std::string::npos);
}

TEST(Hardening, SlowAndIdleClientsLeaveOthersAnswered) {
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<RawConnection>(port()));
        ASSERT_TRUE(slow.back()->connected());
        // Half start a request and stall in its head, half say nothing at all.
        if (i % 2 == 0) {
            slow.back()->send("GET /health HTTP/1.1\r\nHost: 127.0.0.1:");
        }
    }
    // Held connections are dropped only after seconds (their head or idle limit): /health
    // answered within the two seconds an exchange waits was not queued behind them. How fast
    // it is answered beside slow clients is the benchmark's figure.
    for (int round = 0; round < 3; ++round) {
        const Exchange health = exchange(request_line("GET", "/health", port()));
        EXPECT_EQ(health.status, 200)
            << "round " << round << " after " << health.took.count() << " ms";
    }
}

TEST(Hardening, AKeptAliveConnectionServesAHundredRequestsThenCloses) {
    RawConnection connection(port());
    for (int i = 1; i <= 100; ++i) {
        ASSERT_TRUE(connection.send(request_line("GET", "/health", port()))) << i;
        const std::string answer = connection.read_answer(2s);
        ASSERT_EQ(status_of(answer), 200) << i;
        const bool closing = answer.find("Connection: close") != std::string::npos;
        EXPECT_EQ(closing, i == 100) << i;
    }
    EXPECT_TRUE(connection.closed_within(1s));
}

TEST(Hardening, ABurstOfAHundredConnectionsRightAfterStartIsAnsweredInFull) {
    RunningService fresh(std::vector<std::string>{});
    std::vector<std::unique_ptr<RawConnection>> burst;
    for (int i = 0; i < 100; ++i) {
        burst.push_back(std::make_unique<RawConnection>(fresh.port()));
    }
    for (auto& connection : burst) {
        ASSERT_TRUE(connection->connected());
        connection->send(request_line("GET", "/health", fresh.port()));
    }
    int answered = 0;
    for (auto& connection : burst) {
        answered += status_of(connection->read_answer(3s)) == 200 ? 1 : 0;
    }
    EXPECT_EQ(answered, 100);
}

}  // namespace
}  // namespace memoryd
