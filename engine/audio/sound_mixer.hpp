#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/audio/peak_limiter.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/audio/stream_ring.hpp"
#include "engine/sound.hpp"

namespace engine {

// Mixes the live playbacks into what the device plays: interleaved stereo S16 at
// wavRate, the rate of every sound file, so nothing is resampled. One voice per
// playback; a mono sound sounds in both channels alike. The voices are summed and
// turned down by masterLevel, which leaves the loudest sounds the game plays
// together clear of full scale, and the PeakLimiter keeps any rarer pile-up below
// it. A looped playback runs on from the end of its data into its start, a
// one-shot frees its voice once its last frame is mixed, and a released playback
// fades out over fadeFrames instead of stopping in one sample.
//
// A streamed playback plays its head from the bank, then the blocks of its ring;
// while the reader is behind it waits in silence where it is, and goes on as the
// blocks come. Its ring is retired when it ends.
//
// Plain code with no device and no lock: the caller keeps mix() apart from the
// other calls. mix() allocates nothing and reads no file, so it may run in an
// audio callback.
class SoundMixer {
public:
    static constexpr int voiceCount = 32;
    static constexpr std::size_t blockFrames = 1024;  // the most frames summed at a time
    static constexpr std::size_t fadeFrames = 256;    // 5.8 ms
    static constexpr float masterLevel = 0.6f;        // -4.4 dB
    // What comes out of mix() went in this many frames before.
    static constexpr std::size_t delayFrames = PeakLimiter::delayFrames;

    // Every voice stops; the sounds it played until now are handed back.
    SoundBank replaceSounds(SoundBank sounds);

    // False, and silent, when every voice is busy, the sound is not loaded, or it
    // is streamed and comes without a ring.
    bool start(int playback, SoundId sound, bool looped, StreamRing* ring = nullptr);
    void release(int playback);  // an unknown, finished or fading playback is ignored
    void mix(std::span<std::int16_t> out);  // out.size() / 2 stereo frames

    int busyVoices() const;
    const SoundBank& sounds() const { return sounds_; }

private:
    struct Voice {
        int playback;
        SoundId sound;
        bool looped;
        int channels;
        std::size_t frame;  // the next one to mix, from the sound's start
        StreamRing* ring;   // a streamed playback's read-ahead
        std::size_t blockFrame = 0;  // of the ring's front block, already mixed
        bool fading = false;
        std::size_t fadeLeft = 0;  // frames, while fading
    };
    // Where a voice's next frames are: as many as lie together, or none when it
    // has just moved on (past a lap, to a new block), has ended, or must wait.
    struct Next {
        std::span<const std::int16_t> samples;
        enum { Frames, MovedOn, Ended, Waiting } what;
    };

    void mixBlock(std::span<std::int16_t> out);
    bool addVoice(Voice& voice, std::size_t frames);  // false once the voice has ended
    Next nextOf(Voice& voice) const;
    std::size_t add(Voice& voice, std::span<const std::int16_t> samples, std::size_t at, std::size_t frames);
    static void end(std::optional<Voice>& voice);

    SoundBank sounds_;
    std::array<std::optional<Voice>, voiceCount> voices_;
    std::array<float, blockFrames * 2> sum_{};
    PeakLimiter limiter_;
};

}  // namespace engine
