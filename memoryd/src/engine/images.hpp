#pragma once

#include <string>
#include <string_view>

namespace memoryd {

// The two sizes a stored picture is answered in: as it is, and small enough for a list's
// thumbnail box (128 x 96 at twice the pixels, for 2x screens).
enum class PictureSize { full, thumbnail };

// The part of a stored image path after its last "/": all the client keeps of it.
std::string_view image_file_name(std::string_view image_path);

// Whether `name` can be an image of the store at all: one plain file name, with no path
// separator, no "..", no control character. Anything else is answered as unknown.
bool is_plain_image_name(std::string_view name);

// The media type for a file name's extension; empty when it is not an image type we store.
std::string_view image_media_type(std::string_view name);

}  // namespace memoryd
