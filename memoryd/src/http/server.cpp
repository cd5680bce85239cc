#include "server.hpp"

#include <malloc.h>
#include <microhttpd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>

#include "answer_budget.hpp"
#include "connection_watch.hpp"
#include "engine/text.hpp"
#include "front_door.hpp"
#include "listener.hpp"
#include "service/query_string.hpp"
#include "worker_pool.hpp"

namespace memoryd {
namespace {

// Connections the library may hold past the cap, so that a newcomer at the cap reaches the
// watch, which makes room for it, instead of being turned away unseen.
constexpr unsigned kCapSlack = 16;

// One request on its way through, from its request line to its answer.
struct Exchange {
    explicit Exchange(std::string sent) : target(std::move(sent)) {}
    std::string target;  // as sent: the library hands the path over decoded, and cut at a NUL
    std::string method;
    bool started = false;
    bool ready = false;  // `answer` is filled; set before the connection is resumed
    bool close = false;  // the connection ends after this answer
    bool announces_body = false;
    bool peer_finished = false;  // the client had ended its side when the head was complete
    HttpRequest request;
    HttpResponse answer;
};

// What one connection has been through.
struct ConnectionState {
    int served = 0;
};

// An answer's body while the library sends it, counted in the budget until it is released.
struct Payload {
    std::string body;
    AnswerBudget* budget;
};

void free_payload(void* cls) {
    auto* payload = static_cast<Payload*>(cls);
    payload->budget->give_back(payload->body.size());
    delete payload;
}

MHD_Result collect_header(void* cls, MHD_ValueKind, const char* key, std::size_t key_size,
                          const char* value, std::size_t value_size) {
    static_cast<HeaderList*>(cls)->emplace_back(
        ascii_lower(std::string_view(key, key_size)),
        value == nullptr ? std::string() : std::string(value, value_size));
    return MHD_YES;
}

// True when the peer has ended its side of the connection, or has gone, and nothing it sent
// waits unread in the system.
bool has_stopped_sending(MHD_Connection* connection) {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    if (info == nullptr) {
        return false;
    }
    char byte = 0;
    const ssize_t n = ::recv(info->connect_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

bool announces_body(const HttpRequest& request) {
    const std::string length = request.header("content-length");
    return request.has_header("transfer-encoding") ||
           (!length.empty() && length.find_first_not_of('0') != std::string::npos);
}

// Lets this process hold as many connections as the system allows it.
void raise_file_limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

class HttpServer::Impl {
  public:
    Impl(Store& store, SearchEngine& search, bool verbose, ServerLimits limits)
        : context{store, search, {}, now_millis(), {}, 0, {}, nullptr, {}, {}},
          limits(limits),
          verbose(verbose),
          watch(limits.max_connections, std::chrono::milliseconds(limits.head_timeout_ms)),
          budget(limits.queued_answer_bytes) {}

    ~Impl() {
        if (listener >= 0) {
            ::close(listener);
        }
    }

    bool serve() {
        if (listener < 0) {
            return false;
        }
        if (std::lock_guard lock(mutex); stopping) {
            return true;
        }
        raise_file_limit();
        pool = std::make_unique<WorkerPool>(limits.workers);
        // The logger comes first so that even the library's first words reach it.
        daemon = MHD_start_daemon(
            MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG, 0,
            nullptr, nullptr, &on_request, this, MHD_OPTION_EXTERNAL_LOGGER, &on_library_message,
            this, MHD_OPTION_LISTEN_SOCKET, listener, MHD_OPTION_CONNECTION_LIMIT,
            static_cast<unsigned>(limits.max_connections) + kCapSlack,
            MHD_OPTION_CONNECTION_TIMEOUT, limits.timeout_seconds,
            MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits.connection_memory,
            MHD_OPTION_URI_LOG_CALLBACK, &on_request_line, this, MHD_OPTION_NOTIFY_COMPLETED,
            &on_completed, this, MHD_OPTION_NOTIFY_CONNECTION, &on_connection, this,
            MHD_OPTION_END);
        if (daemon == nullptr) {
            std::cerr << "memoryd: the HTTP library did not start" << std::endl;
            pool->stop();
            return false;
        }
        listener = -1;  // the library's now; it closes it when it stops
        {
            std::unique_lock lock(mutex);
            for (int tick = 1; !stopping; ++tick) {
                stop_requested.wait_for(lock, std::chrono::milliseconds(100));
                watch.sweep();
                // Large answers are built and freed on many threads; the allocator keeps what
                // they used unless asked to give it back.
                if (tick % 10 == 0) {
                    malloc_trim(0);
                }
            }
        }
        // Every request already taken is answered before the library lets its connection go.
        pool->stop();
        MHD_stop_daemon(daemon);
        daemon = nullptr;
        return true;
    }

    void stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        stop_requested.notify_all();
    }

    ServiceContext context;
    const ServerLimits limits;
    const bool verbose;
    int listener = -1;

  private:
    static void* on_request_line(void* cls, const char* uri, MHD_Connection* connection) {
        static_cast<Impl*>(cls)->watch.head_started(connection);
        return new Exchange(uri);
    }

    static void on_completed(void* cls, MHD_Connection* connection, void** request,
                             MHD_RequestTerminationCode) {
        auto* exchange = static_cast<Exchange*>(*request);
        static_cast<Impl*>(cls)->watch.answered(connection,
                                                exchange != nullptr && exchange->peer_finished);
        delete exchange;
        *request = nullptr;
    }

    static void on_connection(void* cls, MHD_Connection* connection, void** socket_context,
                              MHD_ConnectionNotificationCode code) {
        auto& self = *static_cast<Impl*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            *socket_context = new ConnectionState;
            const auto* info =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            self.watch.opened(connection, info != nullptr ? info->connect_fd : -1);
        } else {
            self.watch.closed(connection);
            delete static_cast<ConnectionState*>(*socket_context);
            *socket_context = nullptr;
        }
    }

    static void on_library_message(void* cls, const char* format, va_list args) {
        if (static_cast<Impl*>(cls)->verbose) {
            char line[512];
            std::vsnprintf(line, sizeof line, format, args);
            std::cerr << "memoryd: http: " << line;
        }
    }

    static MHD_Result on_request(void* cls, MHD_Connection* connection, const char* url,
                                 const char* method, const char* version, const char*,
                                 std::size_t* upload_size, void** request) {
        auto& self = *static_cast<Impl*>(cls);
        auto* exchange = static_cast<Exchange*>(*request);
        if (exchange == nullptr) {
            exchange = new Exchange(url);
            *request = exchange;
        }
        if (!exchange->started) {
            exchange->started = true;
            exchange->method = method;
            self.watch.head_complete(connection);
            self.look_at_head(connection, *exchange, version);
            // An answer queued now, before the library has moved past the head, also ends
            // the connection after it: what a refused request says it will send is never
            // read as anything.
            if (exchange->ready && exchange->announces_body) {
                return self.send(connection, *exchange);
            }
            return MHD_YES;
        }
        if (*upload_size != 0) {
            *upload_size = 0;  // bytes of a body no endpoint takes, dropped unread
            return MHD_YES;
        }
        exchange->peer_finished = has_stopped_sending(connection);
        if (!exchange->ready && exchange->peer_finished) {
            // The library drops an answer still pending when it reads the end of a
            // connection's input, so a client that has said all it will say (pipelined
            // requests, then a half-close) is answered here and now, one request at a time.
            exchange->answer = answer_request(self.context, exchange->request);
            exchange->ready = true;
        }
        if (exchange->ready) {
            return self.send(connection, *exchange);
        }
        self.hand_to_worker(connection, *exchange);
        return MHD_YES;
    }

    // The first look at a complete head: refused, or answered at the door, or left for a
    // worker.
    void look_at_head(MHD_Connection* connection, Exchange& exchange, std::string_view version) {
        exchange.request = read_request(connection, exchange, version);
        const HttpRequest& request = exchange.request;
        auto* state = connection_state(connection);
        const int served = state != nullptr ? ++state->served : 1;
        exchange.close = served >= limits.requests_per_connection;
        exchange.announces_body = announces_body(request);
        if (const int status = head_refusal(request, version, limits.head); status != 0) {
            exchange.close = true;
            exchange.answer = refusal(status);
            exchange.ready = true;
            return;
        }
        // A body is never read, so nothing after its head on this connection can be trusted.
        exchange.close = exchange.close || exchange.announces_body;
        if (auto door = answer_at_door(context, request)) {
            exchange.answer = std::move(*door);
            exchange.ready = true;
        }
    }

    // Runs the request on a worker while its connection waits, suspended: the event thread
    // goes on with every other connection meanwhile.
    void hand_to_worker(MHD_Connection* connection, Exchange& exchange) {
        const bool urgent = exchange.request.path == "/health" || exchange.request.path == "/";
        MHD_suspend_connection(connection);
        const bool taken = pool->submit(
            [this, connection, &exchange] {
                // A client that left while its request waited gets no work done for it: after
                // many clients leave at once, the queue drains in moments, not seconds.
                exchange.answer = has_stopped_sending(connection)
                                      ? refusal(503)
                                      : answer_request(context, exchange.request);
                exchange.ready = true;
                MHD_resume_connection(connection);
            },
            urgent);
        if (!taken) {
            exchange.answer = refusal(503);
            exchange.ready = true;
            MHD_resume_connection(connection);
        }
    }

    static HttpRequest read_request(MHD_Connection* connection, const Exchange& exchange,
                                    std::string_view version) {
        HttpRequest request;
        request.method = exchange.method;
        request.target = exchange.target;
        request.http10 = version == "HTTP/1.0";
        const std::string_view target = request.target;
        const std::size_t question = target.find('?');
        request.path = percent_decode(target.substr(0, question), false);
        if (question != std::string_view::npos) {
            request.params = parse_query(target.substr(question + 1));
        }
        MHD_get_connection_values_n(connection, MHD_HEADER_KIND, &collect_header, &request.headers);
        return request;
    }

    static ConnectionState* connection_state(MHD_Connection* connection) {
        const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info != nullptr ? static_cast<ConnectionState*>(info->socket_context) : nullptr;
    }

    MHD_Result send(MHD_Connection* connection, Exchange& exchange) {
        HttpResponse& answer = exchange.answer;
        if (!budget.take(answer.body.size())) {
            answer = refusal(503);
            answer.set_header("Retry-After", "1");
            budget.take(answer.body.size());
        }
        if (verbose) {
            std::cerr << "memoryd: " + exchange.method + ' ' + exchange.target + ' ' +
                             std::to_string(answer.status) + '\n';
        }
        auto* payload = new Payload{std::move(answer.body), &budget};
        // Sent straight from the answer's own bytes, head and body in one write.
        MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
            payload->body.size(), payload->body.data(), &free_payload, payload);
        if (response == nullptr) {
            free_payload(payload);
            return MHD_NO;
        }
        if (!answer.content_type.empty()) {
            MHD_add_response_header(response, "Content-Type", answer.content_type.c_str());
        }
        for (const auto& [name, value] : answer.headers) {
            MHD_add_response_header(response, name.c_str(), value.c_str());
        }
        if (exchange.close) {
            MHD_add_response_header(response, "Connection", "close");
        }
        const MHD_Result queued =
            MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
        MHD_destroy_response(response);
        return queued;
    }

    MHD_Daemon* daemon = nullptr;
    std::unique_ptr<WorkerPool> pool;
    ConnectionWatch watch;
    AnswerBudget budget;
    std::mutex mutex;
    std::condition_variable stop_requested;
    bool stopping = false;
};

HttpServer::HttpServer(Store& store, SearchEngine& search, bool verbose, ServerLimits limits)
    : impl_(std::make_unique<Impl>(store, search, verbose, limits)) {}

HttpServer::~HttpServer() = default;

std::expected<int, std::string> HttpServer::bind(const std::string& host, int port) {
    auto listener = open_listener(host, port, impl_->limits.backlog);
    if (!listener) {
        return std::unexpected(listener.error());
    }
    impl_->listener = listener->fd;
    impl_->context.base_url = reachable_base_url(host, listener->port);
    impl_->context.bound_host = listener->bound_host;
    impl_->context.port = listener->port;
    return listener->port;
}

ServiceContext& HttpServer::context() {
    return impl_->context;
}

const std::string& HttpServer::base_url() const {
    return impl_->context.base_url;
}

bool HttpServer::serve() {
    return impl_->serve();
}

void HttpServer::stop() {
    impl_->stop();
}

}  // namespace memoryd
