/*
 * Turns lists of strings into JSON array text and back, treating malformed stored text as data to
 * ignore rather than an error.
 */
#include "stored_lists.hpp"

#include <nlohmann/json.hpp>

#include "json_writer.hpp"

namespace memoryd {

std::string stored_list(const std::vector<std::string>& items) {
    std::string text;
    JsonWriter out(text);
    out.begin_array();
    for (const auto& item : items) {
        out.value(item);
    }
    out.end_array();
    return text;
}

std::vector<std::string> parse_stored_list(std::string_view stored) {
    // The last argument turns exceptions off: malformed text parses to a discarded value, which
    // is_array() refuses.
    const auto parsed = nlohmann::json::parse(stored, nullptr, false);
    std::vector<std::string> items;
    if (parsed.is_array()) {
        for (const auto& item : parsed) {
            if (item.is_string()) {
                items.push_back(item.get<std::string>());
            }
        }
    }
    return items;
}

}  // namespace memoryd
