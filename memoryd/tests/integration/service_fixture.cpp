/*
 * Runs the memoryd binary as a child process for integration tests, either as a service that stays
 * up until its owner goes away or as a single run whose exit status and standard error are
 * collected. Both paths share one fork-and-exec helper and one timed wait, which kills a child
 * that outlasts its limit. A service counts as started once its ready line has arrived on standard
 * output, and the port used by the HTTP clients is cut from that line. The request helper talks to
 * one shared service, started on first use.
 */
#include "service_fixture.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace memoryd::testing_support {
namespace {

// Everything after this prefix on the ready line is taken as the base URL, so the text must match
// the binary's output up to the URL itself.
constexpr std::string_view kReadyPrefix = "memoryd listening on ";
// Generous: on a busy machine a start (a recorder loading its text model, say) takes long. A
// process that ends before it is ready is reported at once.
constexpr int kReadySeconds = 180;

struct Child {
    pid_t pid = -1;
    int out = -1;  // read end of the child's standard output
    int err = -1;  // read end of its standard error, or -1 when it is inherited
};

// The caller owns the result: it must reap `pid` and close the descriptors that are not -1.
Child spawn(const std::vector<std::string>& args, bool capture_errors) {
    int out[2];
    int err[2] = {-1, -1};
    // Close-on-exec drops the original pipe ends in the new program, while the copies made by dup2
    // lack the flag and survive. Without it, children started later would hold stray write ends
    // and delay the end of the stream.
    if (pipe2(out, O_CLOEXEC) != 0 || (capture_errors && pipe2(err, O_CLOEXEC) != 0)) {
        throw std::runtime_error("pipe failed");
    }
    std::vector<std::string> argv_storage{MEMORYD_BINARY};
    argv_storage.insert(argv_storage.end(), args.begin(), args.end());
    // Pointers are taken only once `argv_storage` is complete, since growing it would invalidate
    // them.
    std::vector<char*> argv;
    for (auto& arg : argv_storage) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        // Linux ties this signal to the thread that forked, so a service has to be started from a
        // thread that outlives it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before prctl took effect, and then no signal would ever come; a
        // changed parent id reveals that.
        if (getppid() != parent) {
            _exit(127);
        }
        dup2(out[1], STDOUT_FILENO);
        if (capture_errors) {
            dup2(err[1], STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and buffered output copied
        // from the test process.
        _exit(127);
    }
    // While the parent held a write end, reading would never see the end of the stream after the
    // child is gone.
    close(out[1]);
    if (capture_errors) {
        close(err[1]);
    }
    return {pid, out[0], capture_errors ? err[0] : -1};
}

// Reads from `fd` until a full line arrives, the stream ends or the time is up.
std::string read_line(int fd, int seconds) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        // Waiting in slices of 100 ms lets the loop check its deadline. A closed pipe also wakes
        // poll, and the read below then returns 0 and ends the loop.
        if (poll(&p, 1, 100) <= 0) {
            continue;
        }
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    // Without a newline, find gives npos and the whole partial text is returned, which the
    // constructor puts into its error message.
    return text.substr(0, text.find('\n'));
}

std::string read_all(int fd) {
    std::string text;
    char buffer[512];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

std::optional<int> wait_for(pid_t pid, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // A death by signal is reported as shells do it: SIGTERM (15) becomes 143.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // SIGKILL cannot be caught, so the blocking waitpid after it ends and leaves no zombie.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return std::nullopt;
}

}  // namespace

RunningService::RunningService(std::vector<std::string> args) {
    args.insert(args.begin(), {"--port", "0"});
    const Child child = spawn(args, false);
    pid_ = child.pid;
    const std::string line = read_line(child.out, kReadySeconds);
    close(child.out);
    if (!line.starts_with(kReadyPrefix)) {
        // A constructor that throws gets no destructor call, so the child has to be ended here.
        stop(SIGKILL);
        throw std::runtime_error("memoryd did not get ready; it said: \"" + line + "\"");
    }
    base_url_ = line.substr(kReadyPrefix.size());
    // The last colon is the one before the port: a URL ending in ":40123" gives 40123.
    port_ = std::stoi(base_url_.substr(base_url_.rfind(':') + 1));
}

RunningService::~RunningService() {
    stop(SIGTERM);
}

std::optional<int> RunningService::stop(int signal, int seconds) {
    // Makes a second stop harmless, such as the destructor's after a test has stopped the service
    // itself. It also keeps -1 away from kill, where it would address every process the user may
    // signal.
    if (pid_ <= 0) {
        return std::nullopt;
    }
    kill(pid_, signal);
    const auto status = wait_for(pid_, seconds);
    pid_ = -1;
    return status;
}

httplib::Client RunningService::client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_url_encode(false);
    // Limits that only a hung service reaches: a busy machine may answer slowly.
    client.set_connection_timeout(30);
    client.set_read_timeout(60);
    return client;
}

RunningService& demo_service() {
    static RunningService service;
    return service;
}

Finished run_to_end(std::vector<std::string> args, int seconds) {
    const Child child = spawn(args, true);
    close(child.out);
    const auto status = wait_for(child.pid, seconds);
    // -1 stands for a run that timed out and was killed. The pipe still holds what the child
    // wrote, so it can be read after the exit.
    Finished finished{status.value_or(-1), read_all(child.err)};
    close(child.err);
    return finished;
}

httplib::Result get(const std::string& path, const httplib::Headers& headers) {
    auto client = demo_service().client();
    auto result = client.Get(path, headers);
    // A failed expectation does not end the test, so the empty result is still returned; body_of
    // turns it into JSON null.
    EXPECT_TRUE(result) << "no answer for " << path << ": " << httplib::to_string(result.error());
    return result;
}

nlohmann::json body_of(const httplib::Result& result) {
    if (!result) {
        return nullptr;
    }
    // With exceptions off, bad input comes back as a discarded value, which the next line reports.
    auto body = nlohmann::json::parse(result->body, nullptr, false);
    EXPECT_FALSE(body.is_discarded()) << "not JSON: " << result->body.substr(0, 200);
    return body;
}

std::string encoded(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : value) {
        // std::isalnum is undefined for negative values, which a plain char above 127 may be. The
        // byte C3 has the halves 12 and 3 and becomes "%C3"; "a b&c" becomes "a+b%26c".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.' || c == '*') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

}  // namespace memoryd::testing_support
