#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <unordered_map>

namespace memoryd {

// The connections the service holds, and the two rules the HTTP library leaves to it: at the
// cap the connection idle longest makes room for a newcomer (one that only holds a socket
// open must not lock others out), and a head must be complete within its time from its
// request line on, however slowly it trickles. A connection is closed by shutting its socket
// down, which the library sees as the peer leaving: it stays the library's to release.
class ConnectionWatch {
  public:
    using Clock = std::chrono::steady_clock;

    ConnectionWatch(std::size_t cap, std::chrono::milliseconds head_timeout)
        : cap_(cap), head_timeout_(head_timeout) {}

    // A new connection; when the cap is passed, the one idle longest is closed, or the
    // newcomer when every other is busy.
    void opened(const void* connection, int fd);
    void closed(const void* connection);
    // The request line arrived: the head's clock runs.
    void head_started(const void* connection);
    // The head is complete: the request is being answered.
    void head_complete(const void* connection);
    // The answer is done: the connection waits for its next request. When the peer has
    // ended its side, nothing more can come, but the library would only notice at the
    // timeout: the connection is closed at the next sweep unless another request it sent
    // earlier is started by then.
    void answered(const void* connection, bool peer_finished);
    // Closes every connection whose head is overdue, or whose peer has finished; called a few
    // times a second.
    void sweep();

    std::size_t size() const;

  private:
    enum class Phase { idle, head, busy, finished, closing };
    struct Entry {
        int fd = -1;
        Phase phase = Phase::idle;
        Clock::time_point since;
    };

    void set_phase(const void* connection, Phase phase);

    const std::size_t cap_;
    const std::chrono::milliseconds head_timeout_;
    mutable std::mutex mutex_;
    std::unordered_map<const void*, Entry> entries_;
};

}  // namespace memoryd
