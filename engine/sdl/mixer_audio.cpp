#include "engine/sdl/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace engine {
namespace {

constexpr int kFrequency = 44100;  // the rate every sound file is made at, so nothing is resampled
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;

MixerAudio* openInstance = nullptr;  // the one the finished-channel callback reports to

}  // namespace

void MixerAudio::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (openInstance) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    openInstance = audio.get();
    Mix_ChannelFinished(&MixerAudio::channelFinished);
    return audio;
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    chunks_.clear();  // before the device closes: a chunk belongs to the open mixer
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    openInstance = nullptr;
}

bool MixerAudio::load(const SoundTable& table, const std::filesystem::path& folder) {
    chunks_.clear();
    bool all = true;
    for (SoundId id = 0; id < table.size(); ++id) {
        const std::filesystem::path file = folder / (std::string(table[id].name) + ".wav");
        chunks_.emplace_back(Mix_LoadWAV(file.string().c_str()));
        all = all && chunks_.back() != nullptr;
    }
    return all;
}

void MixerAudio::start(int playback, SoundId sound, bool looped) {
    Mix_Chunk* chunk = chunkOf(sound);
    if (!chunk) return;
    const std::optional<int> channel = claimFreeChannel(playback);
    if (!channel) return;
    // The channel is claimed before it plays: a sound short enough to finish at
    // once is then cleared by the callback instead of leaving a stale entry.
    if (Mix_PlayChannel(*channel, chunk, looped ? -1 : 0) < 0) {
        const std::lock_guard lock(mutex_);
        playbackOn_[static_cast<size_t>(*channel)].reset();
    }
}

void MixerAudio::release(int playback) {
    int channel = -1;
    {
        const std::lock_guard lock(mutex_);
        for (size_t c = 0; c < playbackOn_.size(); ++c)
            if (playbackOn_[c] == playback) {
                playbackOn_[c].reset();
                channel = static_cast<int>(c);
            }
    }
    if (channel >= 0) Mix_HaltChannel(channel);
}

Mix_Chunk* MixerAudio::chunkOf(SoundId sound) const {
    if (sound < 0 || sound >= static_cast<int>(chunks_.size())) return nullptr;
    return chunks_[static_cast<size_t>(sound)].get();
}

std::optional<int> MixerAudio::claimFreeChannel(int playback) {
    const std::lock_guard lock(mutex_);
    for (size_t c = 0; c < playbackOn_.size(); ++c)
        if (!playbackOn_[c]) {
            playbackOn_[c] = playback;
            return static_cast<int>(c);
        }
    return std::nullopt;
}

// Runs on the mixer's thread when a one-shot ends, and on ours inside Mix_HaltChannel.
void MixerAudio::channelFinished(int channel) {
    if (!openInstance || channel < 0 || channel >= kChannels) return;
    const std::lock_guard lock(openInstance->mutex_);
    openInstance->playbackOn_[static_cast<size_t>(channel)].reset();
}

}  // namespace engine
