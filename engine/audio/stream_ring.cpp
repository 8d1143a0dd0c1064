/*
 * While a ring plays, publish() alone moves published_ and pop() alone moves played_. Their
 * difference is the number of blocks waiting: zero is empty, blockCount is full. The reader goes
 * through hasRoom(), blockToFill() and publish(), the callback through front() and then pop().
 */
#include "engine/audio/stream_ring.hpp"

namespace engine {

void StreamRing::claim(SoundId sound, bool looped, int channels) {
    sound_ = sound;
    looped_ = looped;
    channels_ = channels;
    if (samples_.empty()) samples_.resize(blockCount * blockFrames * 2);
    published_.store(0, std::memory_order_relaxed);
    played_.store(0, std::memory_order_relaxed);
    // Stored last, with release, so whoever sees Playing through use() also sees the fields and
    // zeroed counters above.
    use_.store(Use::Playing, std::memory_order_release);
}

bool StreamRing::hasRoom() const {
    // The acquire pairs with pop()'s release, so a block's place is filled again only after the
    // callback has let it go.
    return published_.load(std::memory_order_relaxed) - played_.load(std::memory_order_acquire) < blockCount;
}

std::span<std::int16_t> StreamRing::blockToFill() {
    return samplesOf(published_.load(std::memory_order_relaxed) % blockCount);
}

void StreamRing::publish(std::size_t frames, bool endsLap) {
    const std::size_t count = published_.load(std::memory_order_relaxed);
    filled_[count % blockCount] = {frames, endsLap};
    published_.store(count + 1, std::memory_order_release);
}

std::optional<StreamRing::Block> StreamRing::front() const {
    const std::size_t count = played_.load(std::memory_order_relaxed);
    if (count == published_.load(std::memory_order_acquire)) return std::nullopt;
    const std::size_t at = count % blockCount;
    const std::size_t length = filled_[at].frames * static_cast<std::size_t>(channels_);
    // Places are spaced for stereo even in a mono sound: block 3 starts at sample 12288, though in
    // mono it holds at most 2048.
    return Block{std::span<const std::int16_t>(samples_).subspan(at * blockFrames * 2, length), filled_[at].endsLap};
}

void StreamRing::pop() { played_.store(played_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

std::span<std::int16_t> StreamRing::samplesOf(std::size_t block) {
    return std::span<std::int16_t>(samples_).subspan(block * blockFrames * 2, blockFrames * channels_);
}

}  // namespace engine
