#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace memoryd::testing_support {

// A program of the test on the test's display (a terminal, say), killed when the object goes
// and with the test process.
class DesktopProgram {
  public:
    explicit DesktopProgram(std::vector<std::string> argv);
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

  private:
    pid_t pid_ = -1;
};

// An xterm with a large font showing the lines appended to its own file, so a test decides
// what the screen shows and when it changes.
class Terminal {
  public:
    Terminal(const std::filesystem::path& dir, std::string window_class, std::string title,
             std::string geometry);
    void show(const std::string& line);
    // Makes this terminal the active window, as a click on it would.
    void activate() const;

  private:
    std::filesystem::path file_;
    std::string window_class_;
    DesktopProgram program_;
};

// Runs a command line to its end; its exit status.
int run_command(const std::vector<std::string>& argv);

// Polls `done` every 200 ms until it holds or `limit` passes; whether it held. The limit is
// generous: on a machine busy with other work, reading a screen at low priority takes long.
bool eventually(const std::function<bool()>& done,
                std::chrono::seconds limit = std::chrono::seconds(240));

}  // namespace memoryd::testing_support
