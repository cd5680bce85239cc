#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace memoryd::testing_support {

// One memoryd process of this test, started from the built binary on a free port and stopped
// (SIGTERM, then SIGKILL if it lingers) when the object goes away. It also dies with the test
// process, so nothing is ever left running.
class RunningService {
  public:
    // Starts `memoryd --port 0 <args>` and waits for its ready line.
    explicit RunningService(std::vector<std::string> args = {"--demo"});
    ~RunningService();
    RunningService(const RunningService&) = delete;
    RunningService& operator=(const RunningService&) = delete;

    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    const std::string& base_url() const { return base_url_; }

    // A client that sends paths exactly as written (no re-encoding), so tests choose every byte.
    httplib::Client client() const;

    // Sends `signal` and waits up to `seconds` for the exit; the exit status, or nothing when
    // the process did not end in time (it is killed then).
    std::optional<int> stop(int signal, int seconds = 10);

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string base_url_;
};

// The process shared by the tests of one test program.
RunningService& demo_service();

// Runs memoryd with `args` to its end and returns its exit status and standard error.
struct Finished {
    int status = -1;
    std::string error_output;
};
Finished run_to_end(std::vector<std::string> args, int seconds = 10);

// GETs `path` with `headers`; fails the test when there is no answer at all.
httplib::Result get(const std::string& path, const httplib::Headers& headers = {});

nlohmann::json body_of(const httplib::Result& result);

// A query value in application/x-www-form-urlencoded form, as the web client sends it.
std::string encoded(std::string_view value);

}  // namespace memoryd::testing_support
