#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace memoryd::testing_support {

// A test has one generous deadline that all its waits share: on a machine busy with other work
// any step may be slow (reading a screen at low priority takes long), and no step's own guess
// at its length fails the test. It stays under ctest's limit for these cases, so a test that
// fails says which wait it was.
inline constexpr auto kFlowLimit = std::chrono::seconds(600);

// Starts the test's deadline.
void begin_flow();

// Polls `done` every 200 ms until it holds or the test's deadline has passed (past it, `done`
// is asked once); whether it held.
bool eventually(const std::function<bool()>& done);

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
// what the screen shows and when it changes. Each call returns once the screen shows its
// effect, and throws when that never comes within the test's deadline.
class Terminal {
  public:
    // Returns once the window is on the screen and holds still.
    Terminal(const std::filesystem::path& dir, std::string window_class, std::string title,
             std::string geometry);
    // Returns once the terminal has drawn the line.
    void show(const std::string& line);
    // Makes this terminal the active window, as a click on it would; returns once the window
    // manager says it is and the terminal has drawn itself so.
    void activate() const;

  private:
    // What the window shows, once two readings a moment apart agree.
    std::optional<std::size_t> still_picture() const;

    std::filesystem::path file_;
    std::string window_class_;
    DesktopProgram program_;
    unsigned long window_ = 0;
};

// Runs a command line to its end; its exit status.
int run_command(const std::vector<std::string>& argv);

}  // namespace memoryd::testing_support
