/*
 * Checks how an AssetTable answers page requests, how a path maps to a media type, and whether the
 * embedded tables hold the files they were made from. The serving rule runs against a small
 * hand-made table, since only its paths matter there. The embedded tables are compared with the
 * web output and host directories on disk, whose locations come from two macros. Both comparisons
 * share one helper, which takes a map from site path to source file.
 */
#include "shell/assets.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace tavren {
namespace {

namespace fs = std::filesystem;

// Only the paths matter to the serving rule.
constexpr AssetEntry site_entries[] = {
    {"/404.html", "text/html", {}, 0},           {"/_app/chunk-a1b2.js", "text/javascript", {}, 0},
    {"/docs/index.html", "text/html", {}, 0},    {"/home.html", "text/html", {}, 0},
    {"/home.txt", "text/plain", {}, 0},          {"/index.html", "text/html", {}, 0},
    {"/quick-capture.html", "text/html", {}, 0},
};
const AssetTable site{site_entries};

struct ServingCase {
    std::string request;
    std::string served;
};

// Each case is one request resolved against the shared `site` table, so cases do not affect each
// other.
class ServingRule : public testing::TestWithParam<ServingCase> {};

TEST_P(ServingRule, AnswersFromTheFirstEntryFound) {
    const auto* entry = site.resolve(GetParam().request);
    // Must stop the test here, because the next line dereferences the entry.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->path, GetParam().served);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ServingRule,
    testing::Values(ServingCase{"quick-capture", "/quick-capture.html"},
                    ServingCase{"/quick-capture", "/quick-capture.html"},
                    ServingCase{"home", "/home.html"}, ServingCase{"/home.txt", "/home.txt"},
                    ServingCase{"/_app/chunk-a1b2.js", "/_app/chunk-a1b2.js"},
                    ServingCase{"/docs", "/docs/index.html"},
                    // Unknown paths get the root page, never the not-found document.
                    ServingCase{"/no/such/page", "/index.html"},
                    ServingCase{"/_app/missing.js", "/index.html"}, ServingCase{"404", "/404.html"},
                    ServingCase{"", "/index.html"}, ServingCase{"/", "/index.html"},
                    ServingCase{"index.html", "/index.html"}),
    [](const auto& info) {
        // Named by the request: "/_app/chunk-a1b2.js" -> "_app_chunk_a1b2_js_4".
        std::string name;
        // std::isalnum is undefined for negative values, which a plain char may hold for non-ASCII
        // bytes, hence the cast.
        for (char c : info.param.request)
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        // The index keeps names unique when two requests reduce to the same characters. The empty
        // request becomes "empty_9" and "/" becomes "__10".
        return (name.empty() ? "empty" : name) + "_" + std::to_string(info.index);
    });

TEST(ServingRule, FailsWhenNotEvenTheRootPageExists) {
    // With no /index.html there is nothing to fall back on, so an unknown path gives null instead
    // of a page. A default-made table behaves the same for the empty request.
    constexpr AssetEntry only[] = {{"/home.html", "text/html", {}, 0}};
    EXPECT_EQ(AssetTable(only).resolve("/timeline"), nullptr);
    EXPECT_EQ(AssetTable().resolve(""), nullptr);
}

TEST(MediaTypes, FollowTheExtension) {
    // The extension is matched without regard to case ("/_app/x.CSS"), and a dot in a directory
    // name does not count: "/a.b/noextension" gets the same general type as a file with no dot at
    // all.
    const std::map<std::string, std::string> cases{
        {"/index.html", "text/html"},
        {"/_app/x.js", "text/javascript"},
        {"/_app/x.CSS", "text/css"},
        {"/home.txt", "text/plain"},
        {"/manifest.json", "application/json"},
        {"/fonts/geist.woff2", "font/woff2"},
        {"/favicon.ico", "image/vnd.microsoft.icon"},
        {"/logo.svg", "image/svg+xml"},
        {"/shot.png", "image/png"},
        {"/README", "application/octet-stream"},
        {"/a.b/noextension", "application/octet-stream"},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(media_type_for(path), type) << path;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A file that is empty or cannot be opened adds nothing, so the result is an empty string in
    // both cases.
    bytes << in.rdbuf();
    return bytes.str();
}

// Every file the table was made from is in it, and decompresses to exactly its bytes.
void expect_table_matches(const AssetTable& table, const std::map<std::string, fs::path>& files) {
    // Equal counts together with the lookups below rule out extra entries as well as absent ones.
    EXPECT_EQ(table.entries().size(), files.size());
    for (const auto& [site_path, file] : files) {
        const auto* entry = table.find(site_path);
        // ASSERT leaves only this helper, so the remaining files go unchecked but the calling test
        // carries on.
        ASSERT_NE(entry, nullptr) << site_path << " is not embedded";
        EXPECT_EQ(entry->media_type, media_type_for(site_path));
        const auto bytes = decompress(*entry);
        ASSERT_TRUE(bytes) << site_path << " does not decompress";
        // Compared inside EXPECT_TRUE, so a mismatch reports the path and not two whole files.
        EXPECT_TRUE(*bytes == read_file(file)) << site_path << " differs from its source";
    }
}

TEST(EmbeddedAssets, EveryWebFileDecompressesToItsSource) {
    std::map<std::string, fs::path> files;
    for (const auto& item : fs::recursive_directory_iterator(TAVREN_WEB_DIST_DIR)) {
        if (item.is_regular_file()) {
            // Site paths start with a slash and use forward slashes: _app/x.js below the output
            // directory becomes "/_app/x.js".
            files["/" + fs::relative(item.path(), TAVREN_WEB_DIST_DIR).generic_string()] =
                item.path();
        }
    }
    expect_table_matches(web_assets(), files);
}

TEST(EmbeddedAssets, EveryHostResourceDecompressesToItsSource) {
    const fs::path host = TAVREN_HOST_SOURCE_DIR;
    std::map<std::string, fs::path> files;
    for (const auto& item : fs::directory_iterator(host / "page-scripts")) {
        files["/scripts/" + item.path().filename().string()] = item.path();
    }
    // Icons are listed by name, so one added to the embedded resources must be added here too, or
    // the count check fails.
    for (const char* icon : {"32x32.png", "128x128.png", "128x128@2x.png"}) {
        files[std::string("/icons/") + icon] = host / "icons" / icon;
    }
    expect_table_matches(host_resources(), files);
}

TEST(EmbeddedAssets, DamagedDataIsNotServed) {
    const unsigned char garbage[] = {0xde, 0xad, 0xbe, 0xef};
    EXPECT_FALSE(decompress({"/x.js", "text/javascript", garbage, 10}));
    // A real entry claiming another size is damaged too.
    const auto& real = host_resources().entries().front();
    // The data itself is intact here, so this fails only if the decompressed length is compared
    // with the recorded size.
    EXPECT_FALSE(decompress({real.path, real.media_type, real.compressed, real.size + 1}));
}

}  // namespace
}  // namespace tavren
