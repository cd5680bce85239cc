#include <iostream>
#include <string_view>
#include <vector>

#include "shell/command_line.hpp"
#include "shell/startup.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (auto status = tavren::answer_command_line(arguments, tavren::manifest().identity, std::cout,
                                                  std::cerr)) {
        return *status;
    }
    tavren::run();
}
