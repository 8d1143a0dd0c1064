#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/sound.hpp"

struct Mix_Chunk;

namespace engine {

// Plays what the Audio model decides through SDL2_mixer: one mixer channel per
// live playback. Only one can be open at a time, because SDL_mixer reports a
// finished channel through a plain callback with no user data.
class MixerAudio final : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Opens the audio device; nullptr when there is none (or one is already
    // open), and the game then runs the same model silently.
    static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Loads <name>.wav of every sound in the table from the folder. False when
    // any is missing or unreadable; those sounds stay silent, the rest play.
    bool load(const SoundTable& table, const std::filesystem::path& folder);

    // A playback that finds every channel busy, or its sound unloaded, stays silent.
    void start(int playback, SoundId sound, bool looped) override;
    void release(int playback) override;  // an unknown or finished playback is ignored

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    MixerAudio() = default;
    static void channelFinished(int channel);
    Mix_Chunk* chunkOf(SoundId sound) const;  // nullptr when unknown or not loaded
    std::optional<int> claimFreeChannel(int playback);

    std::vector<std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;  // by SoundId
    // The mixer's thread clears a channel that finishes, so the map is locked;
    // it is never held while calling into the mixer, which takes its own lock.
    std::mutex mutex_;
    std::array<std::optional<int>, kChannels> playbackOn_;  // by channel
};

}  // namespace engine
