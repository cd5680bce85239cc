/*
 * Finds or starts a memory service on a loopback port. The constructor probes the port first and
 * owns no process if that succeeds; otherwise it launches memoryd and probes until it answers,
 * exits or the wait runs out.
 */
#include "memory_service.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace tavren::desktop {

bool service_answers(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A service that accepts and then says nothing must not hang the test.
    const timeval limit{.tv_sec = 2, .tv_usec = 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool healthy = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        constexpr std::string_view request =
            "GET /health HTTP/1.0\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        // MSG_NOSIGNAL makes a connection closed by the peer a failed send, not a SIGPIPE that
        // ends the test.
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(request.size())) {
            char status[32] = {};
            // MSG_WAITALL gathers up to 31 bytes from a reply in pieces; a close or the timeout
            // ends it sooner. The check needs 13: "HTTP/1.1" fills 0 to 7, " 200 " 8 to 12. A
            // result of -1 fails before it is used as a length.
            const ssize_t got = ::recv(fd, status, sizeof status - 1, MSG_WAITALL);
            // "HTTP/1.1 200 OK"
            healthy = got > 12 && std::string_view(status, got).substr(8, 5) == " 200 ";
        }
    }
    ::close(fd);
    return healthy;
}

PagesMemoryService::PagesMemoryService(const std::filesystem::path& log_dir, int port) {
    if (service_answers(port))
        return;
    own_ = std::make_unique<Child>(std::vector<std::string>{memoryd_binary().string(), "--demo",
                                                            "--port", std::to_string(port)},
                                   std::vector<std::string>{}, log_dir, "memoryd");
    // A child that exits ends the wait early; the second probe tells that from an answer.
    if (!wait_until([&] { return service_answers(port) || !own_->running(); }) ||
        !service_answers(port)) {
        throw std::runtime_error("no memory service answers on port " + std::to_string(port) +
                                 ": " + own_->err());
    }
}

std::filesystem::path memoryd_binary() {
    return MEMORYD_BINARY;
}

}  // namespace tavren::desktop
