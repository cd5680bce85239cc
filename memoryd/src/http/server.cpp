#include "server.hpp"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/text.hpp"
#include "front_door.hpp"
#include "http_message.hpp"
#include "http_parser.hpp"

namespace memoryd {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kListenerKey = 0;
constexpr std::uint64_t kWakeKey = 1;
constexpr std::size_t kReadChunk = 16 * 1024;

std::string system_error(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

void signal_eventfd(int fd) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(fd, &one, sizeof one);
}

// Lets this process hold as many connections as the system allows it.
void raise_file_limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

bool wants_keep_alive(const HttpRequest& request) {
    const std::string connection = ascii_lower(request.header("connection"));
    if (request.http10) {
        return connection.find("keep-alive") != std::string::npos;
    }
    return connection.find("close") == std::string::npos;
}

}  // namespace

std::string reachable_base_url(const std::string& host, int port) {
    std::string shown = host;
    if (host == "0.0.0.0" || host.empty()) {
        shown = "127.0.0.1";
    } else if (host == "::") {
        shown = "[::1]";
    } else if (host.find(':') != std::string::npos && host.front() != '[') {
        shown = "[" + host + "]";
    }
    return "http://" + shown + ":" + std::to_string(port);
}

// One serving run: the event thread (the caller of run) and the workers.
class HttpServer::Loop {
  public:
    Loop(HttpServer& server) : server_(server), limits_(server.limits_) {}

    bool run() {
        epoll_ = epoll_create1(EPOLL_CLOEXEC);
        if (epoll_ < 0) {
            std::cerr << "memoryd: " << system_error("epoll") << std::endl;
            return false;
        }
        watch(server_.listener_, kListenerKey, EPOLLIN);
        watch(server_.wake_, kWakeKey, EPOLLIN);
        std::size_t workers = limits_.workers;
        if (workers == 0) {
            workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 4, 32);
        }
        for (std::size_t i = 0; i < workers; ++i) {
            workers_.emplace_back([this] { work(); });
        }
        std::vector<epoll_event> events(256);
        while (!server_.stopping_) {
            const int ready = epoll_wait(epoll_, events.data(), int(events.size()), 100);
            if (ready < 0 && errno != EINTR) {
                std::cerr << "memoryd: " << system_error("epoll_wait") << std::endl;
                break;
            }
            for (int i = 0; i < ready; ++i) {
                const std::uint64_t key = events[i].data.u64;
                if (key == kListenerKey) {
                    accept_all();
                } else if (key == kWakeKey) {
                    std::uint64_t count = 0;
                    [[maybe_unused]] const auto n = ::read(server_.wake_, &count, sizeof count);
                    take_answers();
                } else {
                    on_event(key, events[i].events);
                }
            }
            expire();
        }
        {
            std::lock_guard lock(mutex_);
            quitting_ = true;
        }
        jobs_ready_.notify_all();
        for (auto& worker : workers_) {
            worker.join();
        }
        for (auto& [key, connection] : connections_) {
            ::close(connection.fd);
        }
        ::close(epoll_);
        return true;
    }

  private:
    enum class Phase { idle, reading, working, writing };

    struct Connection {
        int fd = -1;
        Phase phase = Phase::idle;
        std::string in;
        std::string out;
        std::size_t sent = 0;
        bool close_after = false;  // close once `out` has left
        bool peer_gone = false;
        int served = 0;
        Clock::time_point deadline;
    };

    struct Job {
        std::uint64_t key;
        HttpRequest request;
        bool keep_alive;
    };

    struct Answer {
        std::uint64_t key;
        std::string bytes;
        bool keep_alive;
    };

    void watch(int fd, std::uint64_t key, std::uint32_t events) {
        epoll_event event{};
        event.events = events;
        event.data.u64 = key;
        epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
    }

    void interest(Connection& c, std::uint64_t key, std::uint32_t events) {
        epoll_event event{};
        event.events = events;
        event.data.u64 = key;
        epoll_ctl(epoll_, EPOLL_CTL_MOD, c.fd, &event);
    }

    void accept_all() {
        while (true) {
            const int fd =
                accept4(server_.listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                return;  // EAGAIN, or a connection that died in the queue
            }
            if (connections_.size() >= limits_.max_connections) {
                ::close(fd);
                continue;
            }
            const int yes = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            const std::uint64_t key = next_key_++;
            Connection& c = connections_[key];
            c.fd = fd;
            c.deadline = Clock::now() + std::chrono::milliseconds(limits_.keep_alive_timeout_ms);
            watch(fd, key, EPOLLIN | EPOLLRDHUP);
        }
    }

    void close_connection(std::uint64_t key) {
        const auto found = connections_.find(key);
        if (found != connections_.end()) {
            ::close(found->second.fd);
            connections_.erase(found);
        }
    }

    void on_event(std::uint64_t key, std::uint32_t events) {
        const auto found = connections_.find(key);
        if (found == connections_.end()) {
            return;
        }
        Connection& c = found->second;
        if ((events & EPOLLOUT) != 0 && c.phase == Phase::writing) {
            write_out(key, c);
            return;
        }
        if ((events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0) {
            read_in(key, c);
        }
    }

    void read_in(std::uint64_t key, Connection& c) {
        char buffer[kReadChunk];
        // A head is never longer than the limit; a little more shows that it is too long.
        const std::size_t cap = limits_.head.max_head + kReadChunk;
        while (c.in.size() < cap) {
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                c.in.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                c.peer_gone = true;
            }
            break;
        }
        if (c.phase == Phase::idle || c.phase == Phase::reading) {
            next_request(key, c);
        } else if (c.peer_gone) {
            // Until its answer is ready or written, a closed peer has nothing more to say.
            interest(c, key, c.phase == Phase::writing ? std::uint32_t{EPOLLOUT} : 0U);
        }
    }

    // Starts on the request at the front of the connection's input, if it is there.
    void next_request(std::uint64_t key, Connection& c) {
        const ParsedRequest parsed = parse_request(c.in, limits_.head);
        if (parsed.state == ParsedRequest::State::incomplete) {
            if (c.peer_gone) {
                return close_connection(key);
            }
            if (c.phase == Phase::idle && !c.in.empty()) {
                // The clock for the head runs from its first byte, however slowly the rest
                // arrives: a trickle cannot hold the connection open.
                c.phase = Phase::reading;
                c.deadline = Clock::now() + std::chrono::milliseconds(limits_.head_timeout_ms);
            }
            return;
        }
        if (parsed.state == ParsedRequest::State::failed) {
            return answer_now(key, c, refusal(parsed.status));
        }
        c.in.erase(0, parsed.consumed);
        c.phase = Phase::working;
        interest(c, key, EPOLLRDHUP);
        const bool keep_alive = !c.peer_gone && wants_keep_alive(parsed.request) &&
                                c.served + 1 < limits_.requests_per_connection;
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back({key, parsed.request, keep_alive});
        }
        jobs_ready_.notify_one();
    }

    // An answer from the event thread itself, after which the connection closes.
    void answer_now(std::uint64_t key, Connection& c, const HttpResponse& response) {
        c.out = serialize_response(response, false, false);
        c.sent = 0;
        c.close_after = true;
        start_writing(key, c);
    }

    void start_writing(std::uint64_t key, Connection& c) {
        c.phase = Phase::writing;
        c.deadline = Clock::now() + std::chrono::milliseconds(limits_.write_timeout_ms);
        write_out(key, c);
    }

    void write_out(std::uint64_t key, Connection& c) {
        while (c.sent < c.out.size()) {
            const ssize_t n =
                ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
            if (n > 0) {
                c.sent += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                interest(c, key, EPOLLOUT | EPOLLRDHUP);
                return;
            }
            if (n < 0 && errno == EINTR) {
                continue;
            }
            return close_connection(key);
        }
        if (c.close_after || c.peer_gone) {
            // Whatever the client still sends is not read: closing now would reset the
            // connection and could lose the answer, so the write side ends first.
            ::shutdown(c.fd, SHUT_WR);
            return close_connection(key);
        }
        c.out.clear();
        c.sent = 0;
        ++c.served;
        c.phase = Phase::idle;
        c.deadline = Clock::now() + std::chrono::milliseconds(limits_.keep_alive_timeout_ms);
        interest(c, key, EPOLLIN | EPOLLRDHUP);
        if (!c.in.empty()) {
            next_request(key, c);  // pipelined
        }
    }

    void take_answers() {
        std::deque<Answer> answers;
        {
            std::lock_guard lock(mutex_);
            answers.swap(answers_);
        }
        for (auto& answer : answers) {
            const auto found = connections_.find(answer.key);
            if (found == connections_.end()) {
                continue;
            }
            Connection& c = found->second;
            c.out = std::move(answer.bytes);
            c.sent = 0;
            c.close_after = !answer.keep_alive;
            start_writing(answer.key, c);
        }
    }

    void expire() {
        const auto now = Clock::now();
        if (now < next_sweep_) {
            return;
        }
        next_sweep_ = now + std::chrono::milliseconds(50);
        std::vector<std::uint64_t> expired;
        for (const auto& [key, c] : connections_) {
            if (c.phase != Phase::working && now >= c.deadline) {
                expired.push_back(key);
            }
        }
        for (const std::uint64_t key : expired) {
            close_connection(key);
        }
    }

    void work() {
        while (true) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                jobs_ready_.wait(lock, [&] { return quitting_ || !jobs_.empty(); });
                if (quitting_) {
                    return;
                }
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            const HttpResponse response = answer_request(server_.context_, job.request);
            if (server_.verbose_) {
                std::cerr << "memoryd: " + job.request.method + ' ' + job.request.target + ' ' +
                                 std::to_string(response.status) + '\n';
            }
            std::string bytes =
                serialize_response(response, job.request.method == "HEAD", job.keep_alive);
            {
                std::lock_guard lock(mutex_);
                answers_.push_back({job.key, std::move(bytes), job.keep_alive});
            }
            signal_eventfd(server_.wake_);
        }
    }

    HttpServer& server_;
    const ServerLimits& limits_;
    int epoll_ = -1;
    std::unordered_map<std::uint64_t, Connection> connections_;
    std::uint64_t next_key_ = 2;
    Clock::time_point next_sweep_;

    std::mutex mutex_;
    std::condition_variable jobs_ready_;
    std::deque<Job> jobs_;
    std::deque<Answer> answers_;
    bool quitting_ = false;
    std::vector<std::thread> workers_;
};

HttpServer::HttpServer(Store& store, SearchEngine& search, bool verbose, ServerLimits limits)
    : context_{store, search, {}, now_millis(), {}, 0, {}, nullptr},
      limits_(limits),
      verbose_(verbose) {
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

HttpServer::~HttpServer() {
    if (listener_ >= 0) {
        ::close(listener_);
    }
    if (wake_ >= 0) {
        ::close(wake_);
    }
}

std::expected<int, std::string> HttpServer::bind(const std::string& host, int port) {
    const auto refuse = [&](const std::string& reason) {
        return std::unexpected("cannot listen on " + host + ":" + std::to_string(port) + " (" +
                               reason + ")");
    };
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const std::string name = host.size() > 2 && host.front() == '[' && host.back() == ']'
                                 ? host.substr(1, host.size() - 2)
                                 : host;
    if (const int status = getaddrinfo(name.c_str(), service.c_str(), &hints, &found);
        status != 0) {
        return refuse(gai_strerror(status));
    }
    std::string reason = "no address";
    for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
        const int fd =
            socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            reason = std::strerror(errno);
            continue;
        }
        // Address reuse only: port reuse would let a second service take half the connections.
        const int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, limits_.backlog) != 0) {
            reason = std::strerror(errno);
            ::close(fd);
            continue;
        }
        listener_ = fd;
        break;
    }
    freeaddrinfo(found);
    if (listener_ < 0) {
        return refuse(reason);
    }
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &length);
    const int bound_port =
        ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                          : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    context_.base_url = reachable_base_url(host, bound_port);
    context_.bound_host = name;
    context_.port = bound_port;
    return bound_port;
}

bool HttpServer::serve() {
    if (listener_ < 0 || wake_ < 0) {
        return false;
    }
    if (stopping_) {
        return true;
    }
    raise_file_limit();
    Loop loop(*this);
    return loop.run();
}

void HttpServer::stop() {
    stopping_ = true;
    if (wake_ >= 0) {
        signal_eventfd(wake_);
    }
}

}  // namespace memoryd
