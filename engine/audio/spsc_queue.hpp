#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace engine {

// A queue from one thread to one other that neither waits on: push() only ever
// runs on the producer's thread and pop() on the consumer's. Each side writes
// its own index and only reads the other's, so no lock is needed and neither
// side allocates. A push that finds the queue full fails and leaves it as it is.
template <typename T, std::size_t capacity>
class SpscQueue {
    static_assert(capacity > 0 && (capacity & (capacity - 1)) == 0, "a power of two, so indices wrap by masking");

public:
    bool push(const T& item) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == capacity) return false;
        items_[tail & (capacity - 1)] = item;
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }

    std::optional<T> pop() {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return std::nullopt;
        const T item = items_[head & (capacity - 1)];
        head_.store(head + 1, std::memory_order_release);
        return item;
    }

private:
    std::array<T, capacity> items_{};
    // On lines of their own, so the two threads do not share a cache line for every write.
    alignas(64) std::atomic<std::size_t> head_{0};  // the next to pop
    alignas(64) std::atomic<std::size_t> tail_{0};  // the next to push
};

}  // namespace engine
