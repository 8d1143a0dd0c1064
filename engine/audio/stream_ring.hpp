#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/sound.hpp"

namespace engine {

// One streamed playback's read-ahead, between the thread that reads its file and
// the audio callback that plays it: blocks of frames filled in the order they
// play and played in the order they were filled. Only two counters pass between
// the threads, so neither ever waits on the other. A block can end a lap of the
// sound (the playback then goes back to its head), and can hold no frames at all
// when all that is left of a lap is that it ends there.
//
// Who moves it on: the game thread claims a free ring for a playback, the
// callback retires it when the playback ends, and the reader frees it again once
// it has seen that, so a ring is never claimed while the reader still fills it.
class StreamRing {
public:
    static constexpr std::size_t blockFrames = 2048;  // 46 ms, one read from the file
    static constexpr std::size_t blockCount = 32;     // 1.5 s read ahead

    enum class Use { Free, Playing, Retired };
    struct Block {
        std::span<const std::int16_t> samples;  // interleaved, `channels` to a frame
        bool endsLap;
    };

    // Game thread, on a free ring. Makes its room on first use, and never again.
    void claim(SoundId sound, bool looped, int channels);
    Use use() const { return use_.load(std::memory_order_acquire); }
    SoundId sound() const { return sound_; }
    bool looped() const { return looped_; }
    int channels() const { return channels_; }

    // Reader.
    bool hasRoom() const;
    std::span<std::int16_t> blockToFill();
    void publish(std::size_t frames, bool endsLap);
    void free() { use_.store(Use::Free, std::memory_order_release); }

    // Callback.
    std::optional<Block> front() const;  // none while the reader is behind
    void pop();
    void retire() { use_.store(Use::Retired, std::memory_order_release); }

private:
    struct Filled {
        std::size_t frames = 0;
        bool endsLap = false;
    };
    std::span<std::int16_t> samplesOf(std::size_t block);

    std::atomic<Use> use_{Use::Free};
    SoundId sound_ = -1;
    bool looped_ = false;
    int channels_ = 0;
    std::vector<std::int16_t> samples_;
    std::array<Filled, blockCount> filled_{};
    // Counted up for ever; a block's place is its count modulo blockCount.
    std::atomic<std::size_t> published_{0};
    std::atomic<std::size_t> played_{0};
};

}  // namespace engine
