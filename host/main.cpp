/*
 * Lets the command line answer first; only when that gives no exit status does the desktop
 * application start.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "features/application.hpp"
#include "shell/command_line.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (auto status = tavren::answer_command_line(arguments, tavren::manifest().identity, std::cout,
                                                  std::cerr)) {
        return *status;
    }
    tavren::run();
}
