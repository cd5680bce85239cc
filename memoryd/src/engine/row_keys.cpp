/*
 * Reduces a moment's app, episode and title to hashes that can be compared without the texts, with
 * titles also reduced to a pattern free of numbers and date words.
 */
#include "row_keys.hpp"

#include <unordered_set>

#include "text.hpp"

namespace memoryd {

std::string title_pattern(std::string_view title) {
    static const std::unordered_set<std::string> kDateWords = {
        "mon",       "tue",      "wed",    "thu",      "fri",    "sat", "sun", "monday", "tuesday",
        "wednesday", "thursday", "friday", "saturday", "sunday", "jan", "feb", "mar",    "apr",
        "may",       "jun",      "jul",    "aug",      "sep",    "oct", "nov", "dec"};
    std::string pattern;
    for (const auto& word : words_of(title)) {
        // Any digit drops the whole word, so "3rd" goes as well as "3".
        if (word.find_first_of("0123456789") == std::string::npos && !kDateWords.contains(word)) {
            pattern += word;
            pattern += ' ';
        }
    }
    return pattern;
}

std::uint64_t app_key(std::string_view app) {
    return stable_hash({"app\n", app});
}

RowKeys row_keys(std::string_view app, std::string_view episode_id, std::string_view title) {
    // The order must follow RowKeys' fields. The prefixes keep equal texts of different kinds
    // apart.
    return {stable_hash({episode_id, "\n", title}), stable_hash({"episode\n", episode_id}),
            stable_hash({"pattern\n", title_pattern(title)}), app_key(app)};
}

}  // namespace memoryd
