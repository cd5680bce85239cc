#pragma once

#include <string_view>

namespace memoryd {

// The demo dataset's material, memoryd/data/demo-catalogue.json as carried in the binary:
// topics (one per kind of episode), each with the moments an episode of it is made from.
// Texts may hold {slot} placeholders that the generator fills with one value per episode (see
// demo_data.cpp for the slots); a summary may come in versions, which episodes take in turn.
std::string_view demo_catalogue_json();

}  // namespace memoryd
