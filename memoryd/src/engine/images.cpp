/*
 * Takes the file name from a stored path, checks its form and finds its media type, all by string
 * tests.
 */
#include "images.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace memoryd {
namespace {

constexpr std::size_t kMaxNameLength = 255;

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kMediaTypes = {{
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".webp", "image/webp"},
}};

}  // namespace

// The result is a view into the argument; a path ending in "/" gives an empty name.
std::string_view image_file_name(std::string_view image_path) {
    const auto slash = image_path.rfind('/');
    return slash == std::string_view::npos ? image_path : image_path.substr(slash + 1);
}

bool is_plain_image_name(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.' ||
        name.find("..") != std::string_view::npos) {
        return false;
    }
    // Without the unsigned cast, UTF-8 bytes could be negative and count as control characters.
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

std::string_view image_media_type(std::string_view name) {
    for (const auto& [extension, type] : kMediaTypes) {
        // Case matters, and a bare extension has no type.
        if (name.size() > extension.size() && name.ends_with(extension)) {
            return type;
        }
    }
    return {};
}

}  // namespace memoryd
