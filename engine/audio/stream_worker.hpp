#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/audio/stream_reader.hpp"

namespace engine {

// The thread that runs a StreamReader: started by the first streamed playback,
// it reads ahead every `poll` (at once when woken) and ends by itself once no
// playback streams, so no thread is kept while no music plays. Whoever owns it
// stops it before the sounds it reads go away.
class StreamWorker {
public:
    // A ring holds 1.5 s: a look this often keeps it nearly full, and wakes
    // the thread no more than it must.
    static constexpr std::chrono::milliseconds poll{100};

    explicit StreamWorker(StreamReader& reader) : reader_(reader) {}
    ~StreamWorker() { stop(); }
    StreamWorker(const StreamWorker&) = delete;
    StreamWorker& operator=(const StreamWorker&) = delete;

    // Game thread, after claiming a ring: reads ahead now, starting the thread if none runs.
    void wake();
    // Ends the thread, if one runs, once its current read is done.
    void stop();

private:
    void run();

    StreamReader& reader_;
    // Held only to start, stop, wake or wait, never while a file is read.
    std::mutex mutex_;
    std::condition_variable woken_;
    std::thread thread_;
    bool running_ = false;
    bool wakeUp_ = false;
    bool stopping_ = false;
};

}  // namespace engine
