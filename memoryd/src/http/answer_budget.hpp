#pragma once

#include <atomic>
#include <cstddef>

namespace memoryd {

// The bytes of answers that wait for their readers, held to a limit so that clients that
// ask for much and read slowly cannot grow the service without bound.
class AnswerBudget {
  public:
    // Answers this small always fit: they are bounded by the number of connections already.
    static constexpr std::size_t kSmall = 16 * 1024;

    explicit AnswerBudget(std::size_t limit) : limit_(limit) {}

    // False when `bytes` more would pass the limit.
    bool take(std::size_t bytes) {
        std::size_t used = used_.load();
        do {
            if (bytes > kSmall && used + bytes > limit_) {
                return false;
            }
        } while (!used_.compare_exchange_weak(used, used + bytes));
        return true;
    }
    void give_back(std::size_t bytes) { used_ -= bytes; }
    std::size_t used() const { return used_.load(); }

  private:
    const std::size_t limit_;
    std::atomic<std::size_t> used_ = 0;
};

}  // namespace memoryd
