#include "engine/audio/sound_mixer.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Eases from 1 down to 0 with no corner at either end: `left` counts the
// frames of the fade still to go, this one included.
float fadeGain(std::size_t left) {
    const float x = static_cast<float>(left) / SoundMixer::fadeFrames;
    return x * x * (3 - 2 * x);
}

}  // namespace

SoundBank SoundMixer::replaceSounds(SoundBank sounds) {
    for (std::optional<Voice>& voice : voices_)
        if (voice) end(voice);
    std::swap(sounds_, sounds);
    return sounds;
}

bool SoundMixer::start(int playback, SoundId sound, bool looped, StreamRing* ring) {
    std::optional<Voice> voice;
    if (const WavSamples* held = sounds_.held(sound))
        voice = Voice{playback, sound, looped, held->channels, 0, nullptr};
    else if (const StreamedSound* streamed = sounds_.streamed(sound); streamed && ring)
        voice = Voice{playback, sound, looped, streamed->head.channels, 0, ring};
    if (!voice) return false;
    const auto idle = std::find(voices_.begin(), voices_.end(), std::nullopt);
    if (idle == voices_.end()) return false;
    *idle = voice;
    return true;
}

void SoundMixer::release(int playback) {
    for (std::optional<Voice>& voice : voices_)
        if (voice && voice->playback == playback && !voice->fading) {
            voice->fading = true;
            voice->fadeLeft = fadeFrames;
        }
}

void SoundMixer::mix(std::span<std::int16_t> out) {
    const std::size_t frames = out.size() / 2;
    for (std::size_t at = 0; at < frames; at += blockFrames)
        mixBlock(out.subspan(at * 2, std::min(blockFrames, frames - at) * 2));
}

int SoundMixer::busyVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const auto& v) { return v.has_value(); }));
}

void SoundMixer::mixBlock(std::span<std::int16_t> out) {
    std::fill_n(sum_.begin(), out.size(), 0.0f);
    for (std::optional<Voice>& voice : voices_)
        if (voice && !addVoice(*voice, out.size() / 2)) end(voice);
    limiter_.process(std::span<const float>(sum_).first(out.size()), masterLevel, out);
}

bool SoundMixer::addVoice(Voice& voice, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(voice.channels);
    for (std::size_t done = 0; done < frames;) {
        const Next next = nextOf(voice);
        if (next.what == Next::Ended) return false;
        // A fade has nothing to wait for: the playback is over.
        if (next.what == Next::Waiting) return !voice.fading;
        if (next.what == Next::MovedOn) continue;
        const std::size_t added = add(voice, next.samples, done, std::min(frames - done, next.samples.size() / channels));
        if (voice.ring && voice.frame >= sounds_.streamed(voice.sound)->head.frames()) voice.blockFrame += added;
        voice.frame += added;
        done += added;
        if (voice.fading && voice.fadeLeft == 0) return false;
    }
    // A one-shot whose last frame was just mixed frees its voice now.
    return nextOf(voice).what != Next::Ended;
}

SoundMixer::Next SoundMixer::nextOf(Voice& voice) const {
    const auto channels = static_cast<std::size_t>(voice.channels);
    const auto lapEnded = [&voice] {
        if (!voice.looped) return Next{{}, Next::Ended};
        voice.frame = 0;
        return Next{{}, Next::MovedOn};
    };
    if (const WavSamples* held = sounds_.held(voice.sound)) {
        if (voice.frame == held->frames()) return lapEnded();
        return {std::span<const std::int16_t>(held->samples).subspan(voice.frame * channels), Next::Frames};
    }
    const WavSamples& head = sounds_.streamed(voice.sound)->head;
    if (voice.frame < head.frames())
        return {std::span<const std::int16_t>(head.samples).subspan(voice.frame * channels), Next::Frames};
    const std::optional<StreamRing::Block> block = voice.ring->front();
    if (!block) return {{}, Next::Waiting};
    if (voice.blockFrame * channels < block->samples.size())
        return {block->samples.subspan(voice.blockFrame * channels), Next::Frames};
    voice.ring->pop();
    voice.blockFrame = 0;
    return block->endsLap ? lapEnded() : Next{{}, Next::MovedOn};
}

// Sums up to `frames` of the samples into the block from frame `at` on; fewer
// when the voice's fade ends first. A mono frame's one sample goes to both
// sides, a stereo frame's left and right to theirs.
std::size_t SoundMixer::add(Voice& voice, std::span<const std::int16_t> samples, std::size_t at, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(voice.channels);
    float* sum = &sum_[at * 2];
    if (!voice.fading) {
        // Apart, so that each loop's stride is known and it runs on vectors.
        if (channels == 1) {
            for (std::size_t f = 0; f < frames; ++f) {
                sum[f * 2] += samples[f];
                sum[f * 2 + 1] += samples[f];
            }
        } else {
            for (std::size_t i = 0; i < frames * 2; ++i) sum[i] += samples[i];
        }
        return frames;
    }
    frames = std::min(frames, voice.fadeLeft);
    for (std::size_t f = 0; f < frames; ++f) {
        const float gain = fadeGain(voice.fadeLeft - f);
        sum[f * 2] += samples[f * channels] * gain;
        sum[f * 2 + 1] += samples[f * channels + channels - 1] * gain;
    }
    voice.fadeLeft -= frames;
    return frames;
}

void SoundMixer::end(std::optional<Voice>& voice) {
    if (voice->ring) voice->ring->retire();
    voice.reset();
}

}  // namespace engine
