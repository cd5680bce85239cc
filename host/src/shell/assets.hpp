// The web interface carried inside the program: every file of the web build, compressed with
// Brotli at build time (host/tools/embed-assets) and decompressed when a page asks for it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavren {

struct AssetEntry {
    std::string_view path;        // absolute site path, e.g. "/index.html"
    std::string_view media_type;  // e.g. "text/html"
    std::span<const unsigned char> compressed;
    std::size_t size = 0;  // bytes after decompression
};

// Entries sorted by path (the generator writes them so), looked up by binary search.
class AssetTable {
  public:
    constexpr AssetTable() = default;
    constexpr explicit AssetTable(std::span<const AssetEntry> entries) : entries_(entries) {}

    std::span<const AssetEntry> entries() const { return entries_; }
    const AssetEntry* find(std::string_view path) const;

    // The entry that answers a request for `path` by the serving rule: with its leading "/"
    // removed (empty meaning "index.html"), the first of P, P + ".html", P + "/index.html",
    // "index.html" that exists. nullptr when none does.
    const AssetEntry* resolve(std::string_view path) const;

  private:
    std::span<const AssetEntry> entries_;
};

// The decompressed bytes; nullopt when the stored data is damaged.
std::optional<std::string> decompress(const AssetEntry& entry);

// Media type of a file by its name's extension; "application/octet-stream" when unknown.
std::string_view media_type_for(std::string_view path);

// The tables the build generates (see host/CMakeLists.txt): the web build, and the host's own
// resources (page scripts under "/scripts/", window icons under "/icons/").
const AssetTable& web_assets();
const AssetTable& host_resources();

}  // namespace tavren
