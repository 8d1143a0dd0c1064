/*
 * Keeps a list of playbacks that the frame counter alone ends, and tells the backend, if there is
 * one, of each start and release by playback id. Table lookups scan in order, so the first match
 * wins.
 */
#include "engine/sound.hpp"

#include <algorithm>

namespace engine {

std::optional<SoundId> SoundTable::byName(std::string_view name) const {
    for (int i = 0; i < size(); ++i)
        if (sounds_[static_cast<size_t>(i)].name == name) return i;
    return std::nullopt;
}

std::optional<SoundId> SoundTable::byNumber(int number) const {
    for (int i = 0; i < size(); ++i)
        if (number >= 0 && sounds_[static_cast<size_t>(i)].number == number) return i;
    return std::nullopt;
}

void Audio::setBackend(AudioBackend* backend) {
    backend_ = backend;
    if (!backend_) return;
    for (const Playback& p : playing_)
        if (p.endFrame < 0) backend_->start(p.id, p.sound, true);
}

void Audio::start(SoundId sound, bool looped) {
    if (!indexInRange(sound, table_.size())) return;
    // A sound of 3 frames started in frame 10 gets endFrame 13: it is live in frames 10, 11 and
    // 12, and the beginFrame that reaches 13 releases it.
    const Playback p{nextId_++, sound, looped ? -1 : frame_ + table_[sound].lengthFrames};
    playing_.push_back(p);
    events_.push_back({looped ? SoundAction::Loop : SoundAction::Play, sound});
    if (backend_) backend_->start(p.id, sound, looped);
}

void Audio::pause(SoundId sound) {
    if (!indexInRange(sound, table_.size())) return;
    // The event is recorded even when no playback of the sound is left to end.
    events_.push_back({SoundAction::Pause, sound});
    std::erase_if(playing_, [&](const Playback& p) {
        if (p.sound != sound) return false;
        if (backend_) backend_->release(p.id);
        return true;
    });
}

bool Audio::isPlaying(SoundId sound) const { return playbacks(sound) > 0; }

int Audio::playbacks(SoundId sound) const {
    return static_cast<int>(std::count_if(playing_.begin(), playing_.end(), [&](const Playback& p) {
        return p.sound == sound && live(p);
    }));
}

void Audio::beginFrame() {
    ++frame_;
    events_.clear();
    // The counter has already moved on, so live() judges the new frame here.
    std::erase_if(playing_, [&](const Playback& p) {
        if (live(p)) return false;
        if (backend_) backend_->release(p.id);
        return true;
    });
}

}  // namespace engine
