#pragma once

#include <string_view>

namespace memoryd {

// The demo dataset's material as JSON: topics (one per kind of episode), each with the moments
// an episode of it is made from. Texts may hold {slot} placeholders that the generator fills
// with one value per episode (see demo_data.cpp for the slots).
std::string_view demo_catalogue_json();

}  // namespace memoryd
