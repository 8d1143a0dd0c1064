#include "engine/sdl/device_audio.hpp"

#include <iostream>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int outputChannels = 2;

bool deviceOpen = false;

// Keeps SDL's audio thread out of the mixer while held.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

DeviceAudio::DeviceAudio(std::ostream& faults) : mixer_(faults), worker_(mixer_.reader()) {
    deviceOpen = true;
    mixer_.whenStreamClaimed([this] { worker_.wake(); });
}

std::unique_ptr<DeviceAudio> DeviceAudio::open() { return open(std::cerr); }

std::unique_ptr<DeviceAudio> DeviceAudio::open(std::ostream& faults) {
    if (deviceOpen) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    std::unique_ptr<DeviceAudio> audio(new DeviceAudio(faults));
    SDL_AudioSpec wanted{};
    wanted.freq = wavRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = outputChannels;
    wanted.samples = bufferFrames;
    wanted.callback = &DeviceAudio::fill;
    wanted.userdata = audio.get();
    // No changes allowed: SDL converts to whatever the hardware wants, so the mixer
    // always writes what it was asked for.
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audio->device_ == 0) return nullptr;
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

// The audio thread stops first, then the worker: neither outlives the sounds.
DeviceAudio::~DeviceAudio() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for the audio thread to stop
    worker_.stop();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

bool DeviceAudio::load(const SoundTable& table, const std::filesystem::path& folder) {
    return load(table, folder, std::cerr);
}

bool DeviceAudio::load(const SoundTable& table, const std::filesystem::path& folder, std::ostream& problems) {
    std::vector<std::string> failures;
    SoundBank loaded = SoundBank::load(table, folder, failures);
    for (const std::string& failure : failures) problems << "sound file " << failure << '\n';
    worker_.stop();  // it reads the files about to be closed
    SoundBank old;   // freed once the lock is let go, so the audio thread never waits on it
    {
        const DeviceLock lock(device_);
        old = mixer_.replaceSounds(std::move(loaded), table);
    }
    return failures.empty();
}

// Runs on SDL's audio thread, which holds the device lock around it.
void SDLCALL DeviceAudio::fill(void* self, Uint8* stream, int length) {
    const auto now = std::chrono::steady_clock::now();
    const std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                      static_cast<std::size_t>(length) / sizeof(std::int16_t));
    static_cast<DeviceAudio*>(self)->mixer_.mix(now, out);
}

}  // namespace engine
