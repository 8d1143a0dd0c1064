#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/audio/sound_bank.hpp"
#include "engine/sound.hpp"

namespace engine {

// Mixes the live playbacks into what the device plays: interleaved stereo S16 at
// kWavRate, the rate of every sound file, so nothing is resampled. One voice per
// playback; a mono sound sounds in both channels at full volume, voices are summed
// and clamped to 16 bits. A looped playback runs on from the end of its data into
// its start, a one-shot frees its voice once its last frame is mixed.
//
// Plain code with no device and no lock: the caller keeps mix() apart from the
// other calls. mix() allocates nothing, so it may run in an audio callback.
class SoundMixer {
public:
    static constexpr int kVoices = 32;
    // The most frames summed, and read from a streamed file, at a time.
    static constexpr std::size_t kBlockFrames = 1024;

    // Every voice stops; the sounds it played until now are handed back.
    SoundBank replaceSounds(SoundBank sounds);

    // A playback that finds every voice busy, or its sound not loaded, stays silent.
    void start(int playback, SoundId sound, bool looped);
    void release(int playback);  // an unknown or finished playback is ignored
    void mix(std::span<std::int16_t> out);  // out.size() / 2 stereo frames

    int busyVoices() const;
    const SoundBank& sounds() const { return sounds_; }

private:
    struct Voice {
        int playback;
        SoundId sound;
        bool looped;
        std::size_t length;  // in frames
        int channels;
        std::size_t frame;  // the next one to mix
    };

    void mixBlock(std::span<std::int16_t> out);
    bool addVoice(Voice& voice, std::size_t frames);  // false once the voice has ended
    std::span<const std::int16_t> samplesOf(const Voice& voice, std::size_t frames);

    SoundBank sounds_;
    std::array<std::optional<Voice>, kVoices> voices_;
    std::array<std::int32_t, kBlockFrames * 2> sum_{};
    std::array<std::int16_t, kBlockFrames * 2> streamBlock_{};
};

}  // namespace engine
