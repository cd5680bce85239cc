// The benchmarks' table: readings pooled into series, printed as median (min-max) beside the
// floor's, with their ratio.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace tavren::bench {

struct Series {
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    bool empty() const { return values.empty(); }
    // The value below which the share `q` (0 to 1) of the values lie (nearest rank).
    double percentile(double q) const {
        auto sorted = values;
        std::ranges::sort(sorted);
        const auto rank =
            static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }
    double median() const {
        auto sorted = values;
        std::ranges::sort(sorted);
        const size_t n = sorted.size();
        return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double min() const { return *std::ranges::min_element(values); }
    double max() const { return *std::ranges::max_element(values); }
};

inline void print_header(const char* figure, const char* ours, const char* floor,
                         const char* ratio) {
    std::printf("| %-46s | %-26s | %-26s | %7s |\n", figure, ours, floor, ratio);
    std::printf("|%s|%s|%s|%s|\n", std::string(48, '-').c_str(), std::string(28, '-').c_str(),
                std::string(28, '-').c_str(), std::string(9, '-').c_str());
}

inline void print_header() {
    print_header("figure", "Tavren  median (min-max)", "floor  median (min-max)", "ratio");
}

inline std::string cell(const Series& s, const char* unit) {
    if (s.empty())
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %s (%.1f-%.1f)", s.median(), unit, s.min(), s.max());
    return text;
}

// One line of the table from its cells; the ratio is ours over the floor's ("-" without one).
inline void print_row(const char* name, const std::string& ours, const std::string& floor,
                      const std::string& ratio, const char* aim = "") {
    std::printf("| %-46s | %-26s | %-26s | %7s |%s\n", name, ours.c_str(), floor.c_str(),
                ratio.c_str(), aim);
}

inline std::string ratio_of(double ours, double floor) {
    if (!(floor > 0))
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", ours / floor);
    return text;
}

inline void row(const char* name, const Series& ours, const Series& floor, const char* unit,
                const char* aim = "") {
    const bool both = !ours.empty() && !floor.empty();
    print_row(name, cell(ours, unit), cell(floor, unit),
              both ? ratio_of(ours.median(), floor.median()) : "-", aim);
}

}  // namespace tavren::bench
