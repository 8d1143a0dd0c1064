#include "engine/sdl/device_audio.hpp"

#include <iostream>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kOutputChannels = 2;
constexpr Uint16 kBufferFrames = 1024;  // 23 ms: a sound starts within about two frames of its request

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

DeviceAudio::DeviceAudio() { deviceOpen = true; }

std::unique_ptr<DeviceAudio> DeviceAudio::open() {
    if (deviceOpen) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    std::unique_ptr<DeviceAudio> audio(new DeviceAudio());
    SDL_AudioSpec wanted{};
    wanted.freq = kWavRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &DeviceAudio::fill;
    wanted.userdata = audio.get();
    // No changes allowed: SDL converts to whatever the hardware wants, so the mixer
    // always writes what it was asked for.
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audio->device_ == 0) return nullptr;
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

DeviceAudio::~DeviceAudio() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for the audio thread to stop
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
    SoundBank old;  // freed once the lock is let go, so the audio thread never waits on it
    {
        const DeviceLock lock(device_);
        old = mixer_.replaceSounds(std::move(loaded));
    }
    return failures.empty();
}

void DeviceAudio::start(int playback, SoundId sound, bool looped) {
    const DeviceLock lock(device_);
    mixer_.start(playback, sound, looped);
}

void DeviceAudio::release(int playback) {
    const DeviceLock lock(device_);
    mixer_.release(playback);
}

int DeviceAudio::busyVoices() const {
    const DeviceLock lock(device_);
    return mixer_.busyVoices();
}

// Runs on SDL's audio thread, which holds the device lock around it.
void SDLCALL DeviceAudio::fill(void* self, Uint8* stream, int length) {
    const std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                      static_cast<std::size_t>(length) / sizeof(std::int16_t));
    static_cast<DeviceAudio*>(self)->mixer_.mix(out);
}

}  // namespace engine
