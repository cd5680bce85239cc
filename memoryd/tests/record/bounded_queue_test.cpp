/*
 * Checks a bounded queue at its two edges: full, where a push drops the oldest item, and closed,
 * where pop first drains what is left.
 */
#include "record/bounded_queue.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace memoryd::record {
namespace {

TEST(BoundedQueue, AFullQueueDropsItsOldestAndCountsIt) {
    BoundedQueue<int> queue(2);
    // push answers whether an older item had to go.
    EXPECT_FALSE(queue.push(1));
    EXPECT_FALSE(queue.push(2));
    EXPECT_TRUE(queue.push(3));
    EXPECT_TRUE(queue.push(4));
    EXPECT_EQ(queue.dropped(), 2U);
    EXPECT_EQ(queue.size(), 2U);
    EXPECT_EQ(queue.pop(), 3);
    EXPECT_EQ(queue.pop(), 4);
}

TEST(BoundedQueue, CloseHandsOutWhatIsLeftThenWakesTheReader) {
    BoundedQueue<int> queue(4);
    queue.push(1);
    std::optional<int> first;
    // Starts with a value, so the nullopt expected below must come from pop.
    std::optional<int> second = 0;
    std::thread reader([&] {
        first = queue.pop();
        second = queue.pop();  // blocks until close
    });
    // Waits until the reader has taken the only item.
    while (queue.size() != 0) {
        std::this_thread::yield();
    }
    queue.close();
    reader.join();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, std::nullopt);
}

}  // namespace
}  // namespace memoryd::record
