#pragma once
#include <SDL.h>

#include <filesystem>
#include <iosfwd>
#include <memory>

#include "engine/audio/sound_mixer.hpp"
#include "engine/sound.hpp"

namespace engine {

// Plays what the Audio model decides on SDL's audio device, through the game's
// own mixer: SDL's audio thread mixes under the device lock, which start() and
// release() take only for as long as they change a voice. Only one can be open
// at a time: the game has one sound output, and a second would double every sound.
class DeviceAudio final : public AudioBackend {
public:
    static constexpr int kVoices = SoundMixer::kVoices;

    // Opens the audio device; nullptr when there is none (or one is already
    // open), and the game then runs the same model silently.
    static std::unique_ptr<DeviceAudio> open();
    ~DeviceAudio() override;
    DeviceAudio(const DeviceAudio&) = delete;
    DeviceAudio& operator=(const DeviceAudio&) = delete;

    // Loads <name>.wav of every sound in the table from the folder, every voice
    // stopping. False when any is missing or bad: those stay silent, the rest play,
    // and each bad file is named with what is wrong, on stderr or on `problems`.
    bool load(const SoundTable& table, const std::filesystem::path& folder);
    bool load(const SoundTable& table, const std::filesystem::path& folder, std::ostream& problems);

    // A playback that finds every voice busy, or its sound unloaded, stays silent.
    void start(int playback, SoundId sound, bool looped) override;
    void release(int playback) override;  // an unknown or finished playback is ignored
    int busyVoices() const;

private:
    DeviceAudio();
    static void SDLCALL fill(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID device_ = 0;
    SoundMixer mixer_;
};

}  // namespace engine
