// What the window benchmarks read: their settings from the environment, the steady clock, and
// the lines the programs under test print ("<name> <value>").
#pragma once

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace tavren::bench {

inline int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

inline std::string path_setting(const char* name, const char* fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? text : fallback;
}

inline long long now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The values of the lines "<name> <value>" in the text, in order.
inline std::vector<std::string> values(const std::string& text, const std::string& name) {
    std::vector<std::string> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(name + " "))
            out.push_back(line.substr(name.size() + 1));
    }
    return out;
}

// The values of the lines "<name> <number>" in the text, in order.
inline std::vector<long long> stamps(const std::string& text, const std::string& name) {
    std::vector<long long> out;
    for (const auto& value : values(text, name))
        out.push_back(std::stoll(value));
    return out;
}

}  // namespace tavren::bench
