// Cross-origin rules as a browser meets them: the preflight a GET with a JSON content type
// causes, and the headers that let a page read answers and image bytes.
#include <gtest/gtest.h>

#include "service_fixture.hpp"

namespace memoryd {
namespace {

using testing_support::demo_service;
using testing_support::get;

// An origin is a scheme and host without a path or trailing slash. The tests compare the header
// with this exact text.
constexpr const char* kAppOrigin = "tavren://localhost";

// Sends what a browser sends before the real request: the page's origin, the method and the
// headers it wants to use. The connection check is an EXPECT because GoogleTest's ASSERT macros
// cannot be used in a function that returns a value.
httplib::Result preflight(const std::string& origin, const std::string& path = "/search?q=x",
                          const std::string& headers = "content-type") {
    auto client = demo_service().client();
    auto result = client.Options(path, {{"Origin", origin},
                                        {"Access-Control-Request-Method", "GET"},
                                        {"Access-Control-Request-Headers", headers}});
    EXPECT_TRUE(result);
    return result;
}

class AllowedOrigins : public testing::TestWithParam<const char*> {};

TEST_P(AllowedOrigins, PreflightIsAnsweredForThatOrigin) {
    for (const char* path : {"/search?q=x&k=30&types=snapshot", "/snapshots/range", "/me",
                             "/images/any.svg", "/no/such/path"}) {
        // The path plays no part in the answer: /no/such/path and an image that need not exist get
        // 204 too, so the browser goes on to send the GET and the page can see its 404.
        const auto result = preflight(GetParam(), path);
        EXPECT_EQ(result->status, 204) << path;
        EXPECT_EQ(result->get_header_value("Access-Control-Allow-Origin"), GetParam());
        EXPECT_NE(result->get_header_value("Access-Control-Allow-Methods").find("GET"),
                  std::string::npos);
        EXPECT_EQ(result->get_header_value("Access-Control-Allow-Headers"), "Content-Type");
        // The allowed origin is echoed rather than sent as "*", so the answer differs by origin.
        // Vary keeps a cache from handing one origin's answer to another.
        EXPECT_EQ(result->get_header_value("Vary"), "Origin");
    }
}

TEST_P(AllowedOrigins, JsonImageAndErrorAnswersCarryTheOrigin) {
    const httplib::Headers headers{{"Origin", GetParam()}, {"Content-Type", "application/json"}};
    const std::string image_path =
        testing_support::body_of(get("/snapshots/range?k=1"))["snapshots"][0]["image_path"];
    // Includes a 404 and a 422: without the header on error answers, a page would see a bare
    // network error instead of the detail.
    for (const std::string& path :
         {std::string("/health"), std::string("/search?q=run&k=30&types=snapshot"),
          "/images/" + image_path.substr(image_path.rfind('/') + 1),
          "/thumbnails/" + image_path.substr(image_path.rfind('/') + 1),
          std::string("/snapshots/missing"), std::string("/search?k=abc")}) {
        const auto result = get(path, headers);
        EXPECT_EQ(result->get_header_value("Access-Control-Allow-Origin"), GetParam()) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Origins, AllowedOrigins,
                         testing::Values(kAppOrigin, "http://localhost:5173",
                                         "http://127.0.0.1:8000"));

class RefusedOrigins : public testing::TestWithParam<const char*> {};

TEST_P(RefusedOrigins, GetNoAllowOriginAndAFailedPreflight) {
    const auto answer = get("/health", {{"Origin", GetParam()}});
    EXPECT_EQ(answer->status, 200);  // the answer itself; the browser withholds it
    EXPECT_FALSE(answer->has_header("Access-Control-Allow-Origin"));
    const auto result = preflight(GetParam());
    // A refused origin fails at the preflight as well, so the browser does not send the real
    // request.
    EXPECT_EQ(result->status, 403);
    EXPECT_FALSE(result->has_header("Access-Control-Allow-Origin"));
}

// Near misses of the allowed list: a host that merely begins with "localhost", and the app's
// scheme with another host. "null" is the text browsers send for a page without an origin of its
// own, such as a sandboxed frame.
INSTANTIATE_TEST_SUITE_P(Origins, RefusedOrigins,
                         testing::Values("https://example.com", "http://localhost.evil.example",
                                         "tavren://elsewhere", "null"));

TEST(Cors, PreflightAsksOnlyForWhatTheServiceAllows) {
    // One header outside the list refuses the whole preflight, even though the origin and
    // content-type are allowed.
    EXPECT_EQ(preflight(kAppOrigin, "/search?q=x", "content-type, x-secret")->status, 403);
    auto client = demo_service().client();
    const auto post = client.Options(
        "/search", {{"Origin", kAppOrigin}, {"Access-Control-Request-Method", "POST"}});
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 403);
    // Without an Origin this is an ordinary OPTIONS request, answered with the methods in Allow.
    const auto plain = client.Options("/search");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->status, 204);
    EXPECT_EQ(plain->get_header_value("Allow"), "GET, HEAD, OPTIONS");
}

}  // namespace
}  // namespace memoryd
