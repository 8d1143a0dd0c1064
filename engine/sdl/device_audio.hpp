#pragma once
#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "engine/audio/scheduled_mixer.hpp"
#include "engine/audio/stream_worker.hpp"
#include "engine/sound.hpp"

namespace engine {

// Plays what the Audio model decides on SDL's audio device, through the game's
// own mixer, on time: the window loop says when each step was due, and every
// start and release lands ScheduledMixer::latency after its step's time.
// SDL's audio thread mixes from memory only; the game thread's calls never wait
// on it (they pass through a queue), and a worker thread reads the streamed music
// ahead. Only one can be open at a time: the game has one sound output, and a
// second would double every sound.
class DeviceAudio final : public AudioBackend {
public:
    // 23 ms: the audio thread wakes 43 times a second, which a screen at rest
    // can afford, and a busy machine fills each buffer in time; the latency
    // covers it.
    static constexpr Uint16 bufferFrames = 1024;

    // Opens the audio device; nullptr when there is none (or one is already
    // open), and the game then runs the same model silently. Lines about
    // streamed files failing as they play go to `faults`.
    static std::unique_ptr<DeviceAudio> open(std::ostream& faults);
    static std::unique_ptr<DeviceAudio> open();  // faults on stderr
    ~DeviceAudio() override;
    DeviceAudio(const DeviceAudio&) = delete;
    DeviceAudio& operator=(const DeviceAudio&) = delete;

    // Loads <name>.wav of every sound in the table from the folder, every voice
    // stopping. False when any is missing or bad: those stay silent, the rest play,
    // and each bad file is named with what is wrong, on stderr or on `problems`.
    bool load(const SoundTable& table, const std::filesystem::path& folder);
    bool load(const SoundTable& table, const std::filesystem::path& folder, std::ostream& problems);

    // The time the step about to run was due, before it runs.
    void stepDue(std::chrono::steady_clock::time_point due) { mixer_.stepDue(due); }
    // A playback that finds every voice busy, or its sound unloaded, stays silent.
    void start(int playback, SoundId sound, bool looped) override { mixer_.start(playback, sound, looped); }
    void release(int playback) override { mixer_.release(playback); }

private:
    explicit DeviceAudio(std::ostream& faults);
    static void SDLCALL fill(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID device_ = 0;
    ScheduledMixer mixer_;
    StreamWorker worker_;
};

}  // namespace engine
