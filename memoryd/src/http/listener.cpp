#include "listener.hpp"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace memoryd {

std::expected<Listener, std::string> open_listener(const std::string& host, int port, int backlog) {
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
    Listener listener;
    listener.bound_host = name;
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
        // Connections take this send buffer from the listener. Left to grow, a loopback buffer
        // takes a whole answer from a client that reads none of it, so nothing of it waits in
        // the answer budget, and with hundreds of such clients the event thread spends its time
        // copying their answers while every other request waits. Kept small, what a client
        // leaves unread waits in the budget, which turns more large answers away.
        constexpr int kSendBuffer = 64 * 1024;
        setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, backlog) != 0) {
            reason = std::strerror(errno);
            ::close(fd);
            continue;
        }
        listener.fd = fd;
        break;
    }
    freeaddrinfo(found);
    if (listener.fd < 0) {
        return refuse(reason);
    }
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(listener.fd, reinterpret_cast<sockaddr*>(&bound), &length);
    listener.port =
        ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                          : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    return listener;
}

int connect_to_loopback(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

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

}  // namespace memoryd
