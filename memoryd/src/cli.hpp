#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>

namespace memoryd {

struct Options {
    bool demo = false;
    std::string host = "127.0.0.1";
    int port = 8000;  // 0 lets the system pick a free one
    std::string database = ":memory:";
    std::uint64_t seed = 1;
    bool verbose = false;
    bool help = false;
};

// Reads the arguments after the program name; the error text says what was wrong.
std::expected<Options, std::string> parse_options(std::span<const std::string_view> args);

std::string usage_text();

}  // namespace memoryd
