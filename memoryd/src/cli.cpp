#include "cli.hpp"

#include <charconv>
#include <limits>
#include <optional>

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

std::string usage_text() {
    return "Usage: memoryd [--demo] [--db PATH] [--host ADDRESS] [--port N] [--seed N] "
           "[--verbose]\n"
           "\n"
           "A sample memory service: snapshots, episodes and searches over HTTP.\n"
           "\n"
           "  --demo          seed a deterministic sample dataset, dated relative to now\n"
           "                  (into an empty database only)\n"
           "  --db PATH       SQLite database file (default: in memory, gone at exit)\n"
           "  --host ADDRESS  address to listen on (default: 127.0.0.1)\n"
           "  --port N        port to listen on (default: 8000; 0 picks a free one)\n"
           "  --seed N        seed of the demo dataset (default: 1)\n"
           "  --verbose       log every request to standard error\n"
           "  --help          show this text\n";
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
    return options;
}

}  // namespace memoryd
