/*
 * Decides whether the program starts or only prints something and ends. An empty argument list
 * yields no status, a lone help or version option yields 0, and everything else yields the usage
 * status after an explanation. The process is not ended here; the status is only returned.
 */
#include "shell/command_line.hpp"

#include <algorithm>

namespace tavren {
namespace {

void print_usage(const Identity& identity, std::ostream& stream) {
    stream
        << "Usage: tavren [--help | --version]\n\n"
        << identity.product_name << ": " << identity.description << ".\n"
        << "Opens the main window and listens for the quick-capture shortcut (Super+Alt+N unless\n"
           "settings.json in the application data directory names another).\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n";
}

}  // namespace

std::optional<int> answer_command_line(std::span<const std::string_view> arguments,
                                       const Identity& identity, std::ostream& out,
                                       std::ostream& err) {
    // The span must leave out the program name, or a plain start would be reported as an
    // unexpected argument. This test also has to precede front(), which needs at least one
    // element.
    if (arguments.empty())
        return std::nullopt;
    const auto first = arguments.front();
    if (arguments.size() == 1 && (first == "--help" || first == "-h")) {
        print_usage(identity, out);
        return 0;
    }
    if (arguments.size() == 1 && first == "--version") {
        out << identity.product_name << ' ' << identity.version << '\n';
        return 0;
    }
    const auto is_known = [](std::string_view argument) {
        return argument == "--help" || argument == "-h" || argument == "--version";
    };
    // The first unknown argument is the one named: "--help --foo" reports "--foo", while "--help
    // --version" holds only known options and reaches the other message.
    if (auto odd = std::ranges::find_if_not(arguments, is_known); odd != arguments.end()) {
        err << "tavren: " << (odd->starts_with('-') ? "unknown option" : "unexpected argument")
            << " '" << *odd << "'\n";
    } else {
        err << "tavren: one option at a time\n";
    }
    print_usage(identity, err);
    return usage_exit_status;
}

}  // namespace tavren
