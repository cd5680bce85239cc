#include "cli.hpp"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/text.hpp"

namespace memoryd {
namespace {

template <typename T>
std::optional<T> to_integer(std::string_view text) {
    T value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::uint64_t> parse_size(std::string_view text) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        ++digits;
    }
    const auto number = to_integer<std::uint64_t>(text.substr(0, digits));
    if (!number) {
        return std::nullopt;
    }
    const std::string unit = ascii_lower(trim(text.substr(digits)));
    static constexpr std::pair<std::string_view, std::uint64_t> kUnits[] = {
        {"", 1},
        {"b", 1},
        {"k", 1ULL << 10},
        {"kib", 1ULL << 10},
        {"kb", 1'000ULL},
        {"m", 1ULL << 20},
        {"mib", 1ULL << 20},
        {"mb", 1'000'000ULL},
        {"g", 1ULL << 30},
        {"gib", 1ULL << 30},
        {"gb", 1'000'000'000ULL},
        {"t", 1ULL << 40},
        {"tib", 1ULL << 40},
        {"tb", 1'000'000'000'000ULL}};
    for (const auto& [name, factor] : kUnits) {
        if (unit == name) {
            if (*number > std::numeric_limits<std::uint64_t>::max() / factor) {
                return std::nullopt;
            }
            return *number * factor;
        }
    }
    return std::nullopt;
}

std::string data_home_database() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (data_home != nullptr && data_home[0] == '/') {
        base = data_home;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr && *home != '\0' ? home : ".") + "/.local/share";
    }
    return base + "/memoryd/memories.db";
}

std::string usage_text() {
    return "Usage: memoryd [--demo | --record [RECORD OPTIONS] | --import DIR] [--db PATH]\n"
           "               [--host ADDRESS] [--port N] [--seed N] [--verbose]\n"
           "\n"
           "A memory service: snapshots, episodes and searches over HTTP.\n"
           "\n"
           "  --demo          seed a deterministic sample dataset, dated relative to now\n"
           "                  (into an empty database only)\n"
           "  --db PATH       SQLite database file (default: in memory, gone at exit)\n"
           "  --host ADDRESS  address to listen on (default: 127.0.0.1)\n"
           "  --port N        port to listen on (default: 8000; 0 picks a free one)\n"
           "  --seed N        seed of the demo dataset (default: 1)\n"
           "  --verbose       log every request to standard error\n"
           "  --help          show this text\n"
           "\n"
           "  --record        record this X11 screen's moments while serving; --db defaults\n"
           "                  to $XDG_DATA_HOME/memoryd/memories.db, images beside it\n"
           "  --interval N    at most one capture every N seconds (default: 3)\n"
           "  --exclude-app CLASS     never record windows of this WM_CLASS (repeatable;\n"
           "                          Tavren and common password managers always)\n"
           "  --exclude-title REGEX   never record windows whose title matches (repeatable;\n"
           "                          private browsing windows always)\n"
           "  --retention-days N      forget moments older than N days\n"
           "  --max-storage SIZE      keep database and images under SIZE (default: 10GiB)\n"
           "  --import DIR    read and index a folder of screenshots (PNG, JPEG, WebP), then\n"
           "                  exit\n";
}

std::expected<Options, std::string> parse_options(std::span<const std::string_view> args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> inline_value;
        if (arg.starts_with("--")) {
            if (const auto eq = arg.find('='); eq != std::string_view::npos) {
                inline_value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        }
        const auto value = [&]() -> std::expected<std::string_view, std::string> {
            if (inline_value) {
                return *inline_value;
            }
            if (i + 1 >= args.size()) {
                return std::unexpected(std::string(arg) + " needs a value");
            }
            return args[++i];
        };
        const auto flag = [&](bool& target) -> std::expected<void, std::string> {
            if (inline_value) {
                return std::unexpected(std::string(arg) + " takes no value");
            }
            target = true;
            return {};
        };

        // A value that must not be empty.
        const auto text = [&](std::string& target,
                              const char* needs) -> std::expected<void, std::string> {
            const auto v = value();
            if (!v) {
                return std::unexpected(v.error());
            }
            if (v->empty()) {
                return std::unexpected(std::string(arg) + " needs " + needs);
            }
            target = *v;
            return {};
        };
        // A whole number no larger than `max`.
        const auto number = [&]<typename T>(T& target, T max,
                                            const char* needs) -> std::expected<void, std::string> {
            const auto v = value();
            if (!v) {
                return std::unexpected(v.error());
            }
            const auto parsed = to_integer<T>(*v);
            if (!parsed || *parsed < 0 || *parsed > max) {
                return std::unexpected(std::string(arg) + " needs " + needs + ", not \"" +
                                       std::string(*v) + "\"");
            }
            target = *parsed;
            return {};
        };

        std::expected<void, std::string> step;
        if (arg == "--demo") {
            step = flag(options.demo);
        } else if (arg == "--verbose") {
            step = flag(options.verbose);
        } else if (arg == "--help" || arg == "-h") {
            step = flag(options.help);
        } else if (arg == "--host") {
            step = text(options.host, "an address");
        } else if (arg == "--db") {
            step = text(options.database, "a file path");
            options.database_given = true;
        } else if (arg == "--record") {
            step = flag(options.record);
        } else if (arg == "--import") {
            step = text(options.import_dir, "a folder");
        } else if (arg == "--interval") {
            step = number(options.interval_seconds, 3600, "a number of seconds from 1 to 3600");
            if (step && options.interval_seconds < 1) {
                return std::unexpected(
                    "--interval needs a number of seconds from 1 to 3600, not "
                    "\"0\"");
            }
        } else if (arg == "--exclude-app" || arg == "--exclude-title") {
            std::string pattern;
            step = text(pattern, arg == "--exclude-app" ? "a WM_CLASS" : "a regular expression");
            (arg == "--exclude-app" ? options.exclude_apps : options.exclude_titles)
                .push_back(std::move(pattern));
        } else if (arg == "--retention-days") {
            int days = 0;
            step = number(days, 100'000, "a number of days from 1 to 100000");
            if (step && days < 1) {
                return std::unexpected(
                    "--retention-days needs a number of days from 1 to "
                    "100000, not \"0\"");
            }
            options.retention_days = days;
        } else if (arg == "--max-storage") {
            const auto v = value();
            if (!v) {
                return std::unexpected(v.error());
            }
            const auto size = parse_size(*v);
            if (!size || *size == 0) {
                return std::unexpected("--max-storage needs a size such as 10GiB or 500MB, not \"" +
                                       std::string(*v) + "\"");
            }
            options.max_storage = *size;
        } else if (arg == "--port") {
            step = number(options.port, 65535, "a number from 0 to 65535");
        } else if (arg == "--seed") {
            step =
                number(options.seed, std::numeric_limits<std::uint64_t>::max(), "a whole number");
        } else {
            return std::unexpected("unknown option \"" + std::string(args[i]) + "\"");
        }
        if (!step) {
            return std::unexpected(step.error());
        }
    }
    if (options.record && !options.import_dir.empty()) {
        return std::unexpected("--record and --import cannot be used together");
    }
    if (options.demo && (options.record || !options.import_dir.empty())) {
        return std::unexpected(std::string("--demo cannot be used with ") +
                               (options.record ? "--record" : "--import"));
    }
    return options;
}

}  // namespace memoryd
