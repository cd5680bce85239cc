#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace memoryd {

struct Options {
    bool demo = false;
    std::string host = "127.0.0.1";
    int port = 8000;  // 0 lets the system pick a free one
    std::string database = ":memory:";
    std::uint64_t seed = 1;
    bool verbose = false;
    bool help = false;

    // Recording the user's own screen, and importing screenshots taken before.
    bool record = false;
    std::string import_dir;
    bool database_given = false;  // without --db, recording and importing use data_home_database()
    int interval_seconds = 3;
    std::vector<std::string> exclude_apps;
    std::vector<std::string> exclude_titles;
    std::optional<int> retention_days;
    std::uint64_t max_storage = 10ULL << 30;
};

// "10GiB", "500MB", "2G", "1048576": a size in bytes; binary and decimal units, any case.
std::optional<std::uint64_t> parse_size(std::string_view text);

// Where recorded memories live unless --db says otherwise:
// $XDG_DATA_HOME/memoryd/memories.db, with ~/.local/share for an unset XDG_DATA_HOME.
std::string data_home_database();

// Reads the arguments after the program name; the error text says what was wrong.
std::expected<Options, std::string> parse_options(std::span<const std::string_view> args);

std::string usage_text();

}  // namespace memoryd
