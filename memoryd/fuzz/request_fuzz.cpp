// Any bytes as a connection to the service: sent over loopback to the real HTTP side, the
// library, the head rules, the door and every endpoint over the demo data. Every answer must
// carry a status in 200..599, and the service must live through it all.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "demo/demo_data.hpp"
#include "http/listener.hpp"
#include "http/server.hpp"

namespace {

constexpr memoryd::Millis kNow = 1766000000000;

struct Service {
    std::unique_ptr<memoryd::Store> store = memoryd::Store::open(":memory:");
    std::unique_ptr<memoryd::SearchEngine> search;
    std::unique_ptr<memoryd::HttpServer> server;
    std::thread thread;
    int port = 0;

    Service() {
        store->add(memoryd::make_demo_dataset({.now = kNow}));
        search = std::make_unique<memoryd::SearchEngine>(*store);
        // A short idle time: an input that leaves a head unfinished costs one second, not five.
        memoryd::ServerLimits limits;
        limits.timeout_seconds = 1;
        server = std::make_unique<memoryd::HttpServer>(*store, *search, false, limits);
        port = server->bind("127.0.0.1", 0).value();
        thread = std::thread([this] { server->serve(); });
    }
    ~Service() {
        server->stop();
        thread.join();
    }
};

Service& service() {
    static Service instance;
    return instance;
}

// The corpus names the service at port 8000; the running one stands in for it.
std::string with_own_port(std::string_view bytes, int port) {
    std::string out(bytes);
    const std::string own = ":" + std::to_string(port);
    for (std::size_t at = out.find(":8000"); at != std::string::npos;
         at = out.find(":8000", at + own.size())) {
        out.replace(at, 5, own);
    }
    return out;
}

// Sends `bytes`, ends the sending side, and reads what comes back until the service closes.
std::string exchange(const std::string& bytes, int port) {
    const int fd = memoryd::connect_to_loopback(port);
    if (fd < 0) {
        std::abort();  // the service is gone
    }
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            break;  // closed on us: a refusal came first
        }
        sent += static_cast<std::size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
    std::string answers;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    char buffer[16 * 1024];
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{fd, POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0) {
            continue;
        }
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            break;
        }
        answers.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return answers;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    service();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int port = service().port;
    const std::string bytes =
        with_own_port(std::string_view(reinterpret_cast<const char*>(data), size), port);
    const std::string answers = exchange(bytes, port);
    for (std::size_t at = answers.find("HTTP/1."); at != std::string::npos;
         at = answers.find("\r\nHTTP/1.", at + 1)) {
        const std::size_t line = answers[at] == '\r' ? at + 2 : at;
        const int status = std::atoi(answers.c_str() + line + 9);
        if (status < 200 || status > 599) {
            std::abort();
        }
    }
    return 0;
}
