/*
 * Records the phase of each connection and when it began, and shuts down sockets that must go. A
 * connection passes from idle through head to busy, then back to idle or to finished. One mutex
 * guards the table, and an entry leaves it only through closed(), so a shut-down connection stays
 * listed as closing until then.
 */
#include "connection_watch.hpp"

#include <sys/socket.h>

namespace memoryd {

void ConnectionWatch::opened(const void* connection, int fd) {
    std::lock_guard lock(mutex_);
    const auto now = Clock::now();
    entries_[connection] = {fd, Phase::idle, now};
    if (entries_.size() <= cap_) {
        return;
    }
    // The newcomer is passed over at first. Of two others idle for 5 and 9 seconds, the second is
    // chosen.
    Entry* chosen = nullptr;
    for (auto& [key, entry] : entries_) {
        if (key != connection && entry.phase == Phase::idle &&
            (chosen == nullptr || entry.since < chosen->since)) {
            chosen = &entry;
        }
    }
    if (chosen == nullptr) {
        chosen = &entries_[connection];
    }
    ::shutdown(chosen->fd, SHUT_RDWR);
    // Until the library has closed it, it still counts, but is never chosen twice.
    chosen->phase = Phase::closing;
}

void ConnectionWatch::closed(const void* connection) {
    std::lock_guard lock(mutex_);
    entries_.erase(connection);
}

void ConnectionWatch::set_phase(const void* connection, Phase phase) {
    std::lock_guard lock(mutex_);
    // Unknown connections are ignored, and closing is final: a late event must not make the
    // connection eligible again.
    if (const auto found = entries_.find(connection);
        found != entries_.end() && found->second.phase != Phase::closing) {
        found->second.phase = phase;
        // Restarted with each event, so idle time and head time both count from the latest one.
        found->second.since = Clock::now();
    }
}

void ConnectionWatch::head_started(const void* connection) {
    set_phase(connection, Phase::head);
}

void ConnectionWatch::head_complete(const void* connection) {
    set_phase(connection, Phase::busy);
}

void ConnectionWatch::answered(const void* connection, bool peer_finished) {
    set_phase(connection, peer_finished ? Phase::finished : Phase::idle);
}

void ConnectionWatch::sweep() {
    std::lock_guard lock(mutex_);
    const auto now = Clock::now();
    // Long enough for the library to start on a request already in its buffer.
    constexpr auto kFinishedGrace = std::chrono::milliseconds(100);
    for (auto& [key, entry] : entries_) {
        // Idle and busy connections are left alone, however long they last.
        if ((entry.phase == Phase::head && entry.since < now - head_timeout_) ||
            (entry.phase == Phase::finished && entry.since < now - kFinishedGrace)) {
            ::shutdown(entry.fd, SHUT_RDWR);
            entry.phase = Phase::closing;
        }
    }
}

std::size_t ConnectionWatch::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace memoryd
