#include "engine/audio/sound_mixer.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

SoundBank SoundMixer::replaceSounds(SoundBank sounds) {
    voices_.fill(std::nullopt);
    std::swap(sounds_, sounds);
    return sounds;
}

void SoundMixer::start(int playback, SoundId sound, bool looped) {
    std::optional<Voice> voice;
    if (const WavSamples* held = sounds_.held(sound))
        voice = Voice{playback, sound, looped, held->frames(), held->channels, 0};
    else if (const WavStream* streamed = sounds_.streamed(sound))
        voice = Voice{playback, sound, looped, streamed->layout().frames(), streamed->layout().channels, 0};
    if (!voice) return;
    const auto idle = std::find(voices_.begin(), voices_.end(), std::nullopt);
    if (idle != voices_.end()) *idle = voice;
}

void SoundMixer::release(int playback) {
    for (std::optional<Voice>& voice : voices_)
        if (voice && voice->playback == playback) voice.reset();
}

void SoundMixer::mix(std::span<std::int16_t> out) {
    const std::size_t frames = out.size() / 2;
    for (std::size_t at = 0; at < frames; at += kBlockFrames)
        mixBlock(out.subspan(at * 2, std::min(kBlockFrames, frames - at) * 2));
}

int SoundMixer::busyVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const auto& v) { return v.has_value(); }));
}

void SoundMixer::mixBlock(std::span<std::int16_t> out) {
    std::fill_n(sum_.begin(), out.size(), 0);
    for (std::optional<Voice>& voice : voices_)
        if (voice && !addVoice(*voice, out.size() / 2)) voice.reset();
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(
            sum_[i], std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

bool SoundMixer::addVoice(Voice& voice, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(voice.channels);
    for (std::size_t done = 0; done < frames;) {
        if (voice.frame == voice.length) {
            if (!voice.looped) return false;
            voice.frame = 0;
        }
        const std::size_t count = std::min(frames - done, voice.length - voice.frame);
        const std::span<const std::int16_t> samples = samplesOf(voice, count);
        const std::size_t got = samples.size() / channels;
        // A mono frame's one sample goes to both sides, a stereo frame's left and right to theirs.
        for (std::size_t f = 0; f < got; ++f) {
            sum_[(done + f) * 2] += samples[f * channels];
            sum_[(done + f) * 2 + 1] += samples[f * channels + channels - 1];
        }
        done += got;
        voice.frame += got;
        if (got < count) return false;  // the file lost samples on the disk: the track ends there
    }
    return voice.looped || voice.frame < voice.length;
}

std::span<const std::int16_t> SoundMixer::samplesOf(const Voice& voice, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(voice.channels);
    if (const WavSamples* held = sounds_.held(voice.sound))
        return std::span<const std::int16_t>(held->samples).subspan(voice.frame * channels, frames * channels);
    const std::span<std::int16_t> block(streamBlock_.data(), frames * channels);
    return block.first(sounds_.streamed(voice.sound)->read(voice.frame, block) * channels);
}

}  // namespace engine
