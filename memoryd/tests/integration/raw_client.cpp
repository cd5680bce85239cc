/*
 * Speaks to the service over a bare TCP socket, so tests can send bytes exactly as written and
 * watch when the connection ends. Bytes received are gathered in `pending_`, from which answers
 * are cut one at a time, so several answers to pipelined requests can be read by repeated calls.
 * Reads are bounded by a deadline fixed at the start, so a silent service cannot hang a test.
 * Answers should be read before waiting for the close, since that wait throws away whatever
 * arrives.
 */
#include "raw_client.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace memoryd::testing_support {

RawConnection::RawConnection(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd_);
        // Marks the connection as failed for connected(), and keeps the destructor from closing
        // the descriptor twice.
        fd_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool RawConnection::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL makes a write to a closed connection return an error; otherwise SIGPIPE
        // would end the test process.
        const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string RawConnection::read_answer(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        const std::size_t head_end = pending_.find("\r\n\r\n");
        if (head_end != std::string::npos) {
            const std::size_t at = pending_.find("Content-Length: ");
            // The length counts only if it stands in the head, not in a body that has the same
            // text; 16 skips the header's name, colon and space. With the head ending at 34 and a
            // length of 5, the answer is 34 + 4 + 5 = 43 bytes.
            const std::size_t length = at != std::string::npos && at < head_end
                                           ? std::strtoull(pending_.c_str() + at + 16, nullptr, 10)
                                           : 0;
            if (pending_.size() >= head_end + 4 + length) {
                std::string answer = pending_.substr(0, head_end + 4 + length);
                pending_.erase(0, answer.size());
                return answer;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        char buffer[65536];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            break;
        }
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
    return std::exchange(pending_, {});
}

void RawConnection::finish_sending() {
    ::shutdown(fd_, SHUT_WR);
}

bool RawConnection::closed_within(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0) {
            char buffer[4096];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            // An orderly end (0) and a reset (-1) both count as closed.
            if (n <= 0) {
                return true;
            }
        }
    }
    return false;
}

int status_of(std::string_view answer) {
    // Nine characters of version and space plus three digits make the least of 12.
    if (!answer.starts_with("HTTP/1.1 ") || answer.size() < 12) {
        return 0;
    }
    return std::atoi(std::string(answer.substr(9, 3)).c_str());
}

std::string request_line(std::string_view method, std::string_view target, int port,
                         std::string_view extra) {
    return std::string(method) + " " + std::string(target) +
           " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n" + std::string(extra) +
           "\r\n";
}

}  // namespace memoryd::testing_support
