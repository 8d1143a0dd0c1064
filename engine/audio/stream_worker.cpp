#include "engine/audio/stream_worker.hpp"

namespace engine {

void StreamWorker::wake() {
    const std::lock_guard lock(mutex_);
    wakeUp_ = true;
    if (running_) {
        woken_.notify_one();
        return;
    }
    // A thread that found nothing to read has let go of the lock for the last time.
    if (thread_.joinable()) thread_.join();
    running_ = true;
    thread_ = std::thread([this] { run(); });
}

void StreamWorker::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        woken_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
    const std::lock_guard lock(mutex_);
    stopping_ = false;
    running_ = false;
}

void StreamWorker::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wakeUp_ = false;
        lock.unlock();
        reader_.readAhead();
        lock.lock();
        // Asked under the lock, so a ring claimed before a wake() that still saw
        // this thread running is seen here, and one claimed later starts a new thread.
        if (!reader_.inUse() && !wakeUp_) break;
        woken_.wait_for(lock, poll, [this] { return wakeUp_ || stopping_; });
    }
    running_ = false;
}

}  // namespace engine
