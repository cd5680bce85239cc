/*
 * Finds the entry that answers a requested site path, inflates its Brotli bytes, and picks a media
 * type from a file name. The serving rule builds candidate paths and looks each one up in the
 * sorted table. Lookups return pointers into the table's own span, so a result stays valid only as
 * long as that storage, while each decompression produces a new string.
 */
#include "shell/assets.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace tavren {

const AssetEntry* AssetTable::find(std::string_view path) const {
    // lower_bound needs the entries in ascending path order and yields the first one not less than
    // the path, so the equality test tells a hit from a mere neighbour.
    auto found = std::ranges::lower_bound(entries_, path, {}, &AssetEntry::path);
    return found != entries_.end() && found->path == path ? &*found : nullptr;
}

const AssetEntry* AssetTable::resolve(std::string_view path) const {
    if (path.starts_with('/'))
        path.remove_prefix(1);
    const std::string p = path.empty() ? std::string("index.html") : std::string(path);
    // A request for "/docs" tries "/docs", "/docs.html" and "/docs/index.html" in that order; "/"
    // becomes "index.html" and matches at the first try if that entry exists.
    for (const auto& candidate : {"/" + p, "/" + p + ".html", "/" + p + "/index.html"}) {
        if (const auto* entry = find(candidate))
            return entry;
    }
    return find("/index.html");
}

std::optional<std::string> decompress(const AssetEntry& entry) {
    std::string bytes(entry.size, '\0');
    std::size_t decoded_size = bytes.size();
    const auto status =
        BrotliDecoderDecompress(entry.compressed.size(), entry.compressed.data(), &decoded_size,
                                reinterpret_cast<std::uint8_t*>(bytes.data()));
    // The decoder overwrites decoded_size with the bytes it wrote. Data longer than entry.size
    // fails to decode, and shorter data would leave trailing zero bytes, hence the second test.
    if (status != BROTLI_DECODER_RESULT_SUCCESS || decoded_size != entry.size)
        return std::nullopt;
    return bytes;
}

std::string_view media_type_for(std::string_view path) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 22> types{{
        {".html", "text/html"},
        {".htm", "text/html"},
        {".js", "text/javascript"},
        {".mjs", "text/javascript"},
        {".css", "text/css"},
        {".json", "application/json"},
        {".map", "application/json"},
        {".webmanifest", "application/manifest+json"},
        {".txt", "text/plain"},
        {".xml", "application/xml"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".gif", "image/gif"},
        {".webp", "image/webp"},
        {".ico", "image/vnd.microsoft.icon"},
        {".woff2", "font/woff2"},
        {".woff", "font/woff"},
        {".ttf", "font/ttf"},
        {".otf", "font/otf"},
        {".wasm", "application/wasm"},
    }};
    // Only the last path segment counts, so the dot in "/v1.2/readme" is not taken for an
    // extension, while "/a/app.min.JS" gives ".js".
    const auto slash = path.rfind('/');
    const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string_view::npos) {
        std::string extension(name.substr(dot));
        std::ranges::transform(extension, extension.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const auto& [known, type] : types) {
            if (known == extension)
                return type;
        }
    }
    return "application/octet-stream";
}

}  // namespace tavren
