#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace memoryd {

// A snapshot's lists (bullets, tags, entities) as the store keeps them: JSON arrays of strings,
// written as JsonWriter writes them.
std::string stored_list(const std::vector<std::string>& items);

// The strings of a stored list; other values in it are left out, and text that is no JSON
// array reads as an empty list.
std::vector<std::string> parse_stored_list(std::string_view stored);

}  // namespace memoryd
