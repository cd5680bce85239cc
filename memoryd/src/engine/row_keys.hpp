#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace memoryd {

// What the ranking compares between two moments without reading them: stable hashes (they are
// saved with the vector index) of the page a moment shows (its episode and title), its
// episode, its title's pattern and its app.
struct RowKeys {
    std::uint64_t page = 0;
    std::uint64_t episode = 0;
    std::uint64_t pattern = 0;
    std::uint64_t app = 0;
    bool operator==(const RowKeys&) const = default;
};

RowKeys row_keys(std::string_view app, std::string_view episode_id, std::string_view title);
std::uint64_t app_key(std::string_view app);

// A title with its numbers and date words taken out: the pages of one template ("Training log
// entry for Tue 3 Mar", "... for Thu 5 Mar") share it.
std::string title_pattern(std::string_view title);

}  // namespace memoryd
