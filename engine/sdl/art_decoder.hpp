#pragma once
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/sdl/sdl_handles.hpp"

namespace engine {

// PNG files decoded into surfaces ahead of need, in a given order, by one worker.
//
// Threading: the constructor starts one worker thread, which decodes the files
// in their order, one at a time, and ends after the last one, after the first
// that fails, or when the decoder is destroyed; the destructor waits for it
// (at most the decode of one file). The worker only reads files and fills
// surfaces: it never touches a renderer. Every member function is called from
// one thread, the owner's (the one that makes textures); the decoded surfaces
// are handed over to it under the decoder's lock.
//
// Errors: a file that fails to decode is kept as its one-line message and
// thrown as std::runtime_error to the owner where it takes that file, meets it
// in takeReady(), or waits in waitForAll().
class ArtDecoder {
public:
    explicit ArtDecoder(std::vector<std::filesystem::path> files);
    ~ArtDecoder();
    ArtDecoder(const ArtDecoder&) = delete;
    ArtDecoder& operator=(const ArtDecoder&) = delete;

    std::size_t size() const { return files_.size(); }
    // The image of file n, once: decoded here if the worker has not come to it,
    // waited for if the worker has it in hand.
    SurfaceHandle take(std::size_t n);
    // The first file in the order that is decoded and not yet taken, if the
    // worker has come to it; nothing if it has not. Never waits.
    std::optional<std::pair<std::size_t, SurfaceHandle>> takeReady();
    // Waits until the worker is done; throws the first failure.
    void waitForAll();
    // Files decoded so far, here and on the worker.
    int decodes() const;
    // Whether every file has been taken: the worker is done and holds nothing.
    bool emptied() const;

private:
    enum class State { Waiting, Decoding, Decoded, Failed, Taken };
    struct Entry {
        State state = State::Waiting;
        SurfaceHandle image;
        std::string failure;
    };

    void work();
    void decodeInto(std::size_t n, std::unique_lock<std::mutex>& lock);
    SurfaceHandle handOver(std::size_t n);

    std::vector<std::filesystem::path> files_;
    std::vector<Entry> entries_;
    std::size_t nextReady_ = 0;  // where takeReady() looks first
    int decodes_ = 0;
    bool stopping_ = false;
    bool workerDone_ = false;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread worker_;  // last: it starts once everything above stands
};

}  // namespace engine
