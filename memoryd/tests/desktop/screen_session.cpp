#include "screen_session.hpp"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <thread>

namespace memoryd::testing_support {
namespace {

pid_t start(const std::vector<std::string>& argv_text, bool quiet) {
    std::vector<std::string> storage = argv_text;
    std::vector<char*> argv;
    for (auto& arg : storage) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) {
            _exit(127);
        }
        if (quiet) {
            std::freopen("/dev/null", "w", stderr);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

}  // namespace

DesktopProgram::DesktopProgram(std::vector<std::string> argv) : pid_(start(argv, true)) {}

DesktopProgram::~DesktopProgram() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

int run_command(const std::vector<std::string>& argv) {
    const pid_t pid = start(argv, true);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

bool eventually(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return done();
}

namespace {

std::filesystem::path touched(const std::filesystem::path& file) {
    std::ofstream{file};
    return file;
}

}  // namespace

Terminal::Terminal(const std::filesystem::path& dir, std::string window_class, std::string title,
                   std::string geometry)
    : file_(touched(dir / (window_class + ".txt"))),
      window_class_(window_class),
      program_({"xterm", "-class", window_class, "-T", title, "-geometry", geometry, "-fa",
                "Monospace", "-fs", "14", "-e", "tail", "-f", file_.string()}) {
    // Mapped and known to the window manager before the test goes on.
    eventually([&] {
        return run_command({"xdotool", "search", "--onlyvisible", "--class", window_class_}) == 0;
    });
}

void Terminal::show(const std::string& line) {
    std::ofstream(file_, std::ios::app) << line << std::endl;
}

void Terminal::activate() const {
    run_command({"sh", "-c",
                 "xdotool search --onlyvisible --class " + window_class_ +
                     " | head -n1 | xargs -r xdotool windowactivate --sync"});
}

}  // namespace memoryd::testing_support
