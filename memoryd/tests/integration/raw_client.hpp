#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace memoryd::testing_support {

// A plain TCP connection to the service, for requests no HTTP library would send.
class RawConnection {
  public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    // False when the service closed the connection or refused the bytes.
    bool send(std::string_view bytes);
    // One whole answer (head and a body of its Content-Length), or what arrived before the
    // connection closed or `timeout` ran out.
    std::string read_answer(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Ends the sending side, as a client does that has said all it will say.
    void finish_sending();
    // True when the service closes the connection within `timeout`.
    bool closed_within(std::chrono::milliseconds timeout);

  private:
    int fd_ = -1;
    std::string pending_;
};

// The status code of an answer's first line, or 0.
int status_of(std::string_view answer);

// "GET <target> HTTP/1.1" with a Host header for `port` and `extra` header lines.
std::string request_line(std::string_view method, std::string_view target, int port,
                         std::string_view extra = {});

}  // namespace memoryd::testing_support
