#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/audio/spsc_queue.hpp"

namespace engine::test {
namespace {

using Queue = engine::SpscQueue<int, 8>;

TEST(SpscQueue, GivesBackWhatWasPushedInOrderAndRefusesWhenFull) {
    Queue queue;
    EXPECT_FALSE(queue.pop());
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(queue.push(i));
    EXPECT_FALSE(queue.push(8)) << "full: left as it was";
    for (int i = 0; i < 8; ++i) EXPECT_EQ(queue.pop(), i);
    EXPECT_FALSE(queue.pop());
    EXPECT_TRUE(queue.push(9)) << "its indices wrap";
    EXPECT_EQ(queue.pop(), 9);
}

// One thread pushes while another pops, as the game thread and the audio
// callback do: everything arrives once, in order, with none of it torn.
TEST(SpscQueue, CarriesEverythingFromOneThreadToAnotherInOrder) {
    struct Item {
        int number, check;
    };
    engine::SpscQueue<Item, 16> queue;
    constexpr int count = 100000;
    std::thread producer([&queue] {
        for (int i = 0; i < count;)
            if (queue.push({i, -i})) ++i;
            else std::this_thread::yield();
    });
    std::vector<int> got;
    while (got.size() < count) {
        if (const auto item = queue.pop()) {
            ASSERT_EQ(item->check, -item->number);
            got.push_back(item->number);
        } else {
            std::this_thread::yield();
        }
    }
    producer.join();
    for (int i = 0; i < count; ++i) ASSERT_EQ(got[i], i);
}

}  // namespace

}  // namespace engine::test
