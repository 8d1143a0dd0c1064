/*
 * Decodes PNG files on a worker thread while the owner collects the images, with each file's
 * progress kept as a state in entries_. The worker and take() both decode through decodeInto(),
 * which claims a waiting file under the mutex, decodes it unlocked and then publishes the result.
 * Images leave through handOver(), which marks them taken.
 */
#include "engine/sdl/art_decoder.hpp"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/sdl/png_file.hpp"

namespace engine {

ArtDecoder::ArtDecoder(std::vector<std::filesystem::path> files)
    : files_(std::move(files)), entries_(files_.size()), worker_([this] { work(); }) {}

ArtDecoder::~ArtDecoder() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The lock must be free by now: the worker needs it to store its last result and see
    // stopping_.
    worker_.join();
}

void ArtDecoder::work() {
    std::unique_lock lock(mutex_);
    for (std::size_t n = 0; n < entries_.size() && !stopping_; ++n) {
        if (entries_[n].state != State::Waiting) continue;  // the owner took it first
        decodeInto(n, lock);
        // The game ends at a failure: decoding the rest would only delay that.
        if (entries_[n].state == State::Failed) break;
    }
    workerDone_ = true;
    // Reached after a failure or an early stop too, so waitForAll() cannot wait forever on files
    // left waiting.
    changed_.notify_all();
}

// Decodes file n with the lock let go, so the owner can take what is ready meanwhile.
void ArtDecoder::decodeInto(std::size_t n, std::unique_lock<std::mutex>& lock) {
    // Set before the lock goes, so the other thread sees the file as claimed and does not decode
    // it again.
    entries_[n].state = State::Decoding;
    lock.unlock();
    SurfaceHandle image;
    std::string failure;
    try {
        image = readPngFile(files_[n]);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    lock.lock();
    Entry& entry = entries_[n];
    entry.image = std::move(image);
    entry.failure = std::move(failure);
    entry.state = entry.image ? State::Decoded : State::Failed;
    ++decodes_;
    changed_.notify_all();
}

SurfaceHandle ArtDecoder::take(std::size_t n) {
    std::unique_lock lock(mutex_);
    if (entries_[n].state == State::Waiting) decodeInto(n, lock);
    // Passes at once if the file was decoded just above or earlier; it waits only while the worker
    // has it.
    changed_.wait(lock, [&] { return entries_[n].state != State::Decoding; });
    return handOver(n);
}

std::optional<std::pair<std::size_t, SurfaceHandle>> ArtDecoder::takeReady() {
    const std::lock_guard lock(mutex_);
    while (nextReady_ < entries_.size() && entries_[nextReady_].state == State::Taken) ++nextReady_;
    // Taken is final, so nextReady_ never moves back: with files 0 and 1 taken, the search resumes
    // at 2.
    if (nextReady_ == entries_.size()) return std::nullopt;
    const State state = entries_[nextReady_].state;
    if (state != State::Decoded && state != State::Failed) return std::nullopt;
    return std::pair{nextReady_, handOver(nextReady_)};
}

void ArtDecoder::waitForAll() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return workerDone_; });
    for (const Entry& entry : entries_)
        if (entry.state == State::Failed) throw std::runtime_error(entry.failure);
}

bool ArtDecoder::emptied() const {
    const std::lock_guard lock(mutex_);
    return std::all_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.state == State::Taken; });
}

int ArtDecoder::decodes() const {
    const std::lock_guard lock(mutex_);
    return decodes_;
}

// Called with the lock held, for an entry that is decoded or failed.
SurfaceHandle ArtDecoder::handOver(std::size_t n) {
    Entry& entry = entries_[n];
    // The entry stays failed, so asking for this file again throws the same message.
    if (entry.state == State::Failed) throw std::runtime_error(entry.failure);
    assert(entry.state == State::Decoded && "each file is taken once");
    entry.state = State::Taken;
    return std::move(entry.image);
}

}  // namespace engine
