/*
 * Each pass of readAhead() goes by a ring's use: fill() tops up a playing one, and a retired one
 * is freed for claim() to find. fill() calls readBlock() until the ring is full or a one-shot's
 * lap is done, and an abandoned file ends its laps through endLap() just as a whole one does. The
 * place in the file is kept between passes in progress_, under the same index as the ring. Until
 * useSounds() has run, claim() returns nullptr.
 */
#include "engine/audio/stream_reader.hpp"

#include <algorithm>
#include <ostream>
#include <string>

namespace engine {
namespace {

const char* whatHappened(ReadFault fault) {
    switch (fault) {
        case ReadFault::CutShort: return "is cut short on the disk";
        case ReadFault::Failed: return "could not be read";
        case ReadFault::Changed: return "was written over on the disk";
        case ReadFault::None: break;
    }
    return "";
}

}  // namespace

void StreamReader::useSounds(const SoundBank& sounds) {
    sounds_ = &sounds;
    abandoned_.assign(static_cast<std::size_t>(sounds.size()), false);
    for (StreamRing& ring : rings_) ring.free();
    progress_.fill({});
}

StreamRing* StreamReader::claim(SoundId sound, bool looped) {
    const StreamedSound* streamed = sounds_ ? sounds_->streamed(sound) : nullptr;
    if (!streamed) return nullptr;
    const auto free = std::find_if(rings_.begin(), rings_.end(),
                                   [](const StreamRing& ring) { return ring.use() == StreamRing::Use::Free; });
    if (free == rings_.end()) return nullptr;
    free->claim(sound, looped, streamed->file.layout().channels);
    return &*free;
}

bool StreamReader::readAhead() {
    bool streaming = false;
    for (std::size_t i = 0; i < rings_.size(); ++i) {
        switch (rings_[i].use()) {
            case StreamRing::Use::Free: break;
            case StreamRing::Use::Retired:
                // Without this the next playback on this ring would go on from the old one's
                // position, or read nothing if that one was done.
                progress_[i] = {};
                rings_[i].free();
                break;
            case StreamRing::Use::Playing:
                fill(rings_[i], progress_[i]);
                streaming = true;
                break;
        }
    }
    return streaming;
}

bool StreamReader::inUse() const {
    return std::any_of(rings_.begin(), rings_.end(),
                       [](const StreamRing& ring) { return ring.use() != StreamRing::Use::Free; });
}

void StreamReader::fill(StreamRing& ring, Progress& progress) {
    const StreamedSound& sound = *sounds_->streamed(ring.sound());
    // The head plays from memory, so the ring's first block starts at the frame right after it.
    if (!progress.begun) progress = {true, sound.head.frames(), false};
    while (!progress.done && ring.hasRoom()) {
        // A looped sound gets empty lap ends until the ring is full, each sending the playback
        // back to its head; a one-shot gets one and is done.
        if (abandoned_[static_cast<std::size_t>(ring.sound())]) endLap(ring, progress, sound, 0);
        else readBlock(ring, progress, sound);
    }
}

void StreamReader::readBlock(StreamRing& ring, Progress& progress, const StreamedSound& sound) {
    const std::size_t total = sound.file.layout().frames();
    // With 5000 frames in all and nextFrame at 4096, 904 are wanted; once they are read, the sum
    // below equals total and the lap ends.
    const std::size_t wanted = std::min(StreamRing::blockFrames, total - progress.nextFrame);
    const FramesRead got = sound.file.read(progress.nextFrame, ring.blockToFill().first(wanted * ring.channels()));
    // Nothing is published here: fill()'s next turn finds the sound abandoned and ends the lap
    // with no frames.
    if (got.fault != ReadFault::None) return giveUp(sound, ring.sound(), got.fault, progress.nextFrame);
    if (progress.nextFrame + got.frames == total) return endLap(ring, progress, sound, got.frames);
    ring.publish(got.frames, false);
    progress.nextFrame += got.frames;
}

void StreamReader::endLap(StreamRing& ring, Progress& progress, const StreamedSound& sound, std::size_t frames) {
    ring.publish(frames, true);
    progress.nextFrame = sound.head.frames();
    progress.done = !ring.looped();
}

void StreamReader::giveUp(const StreamedSound& sound, SoundId id, ReadFault fault, std::size_t frame) {
    abandoned_[static_cast<std::size_t>(id)] = true;
    // Written in one piece, so that it stays one line among others on stderr.
    faults_ << ("sound file " + sound.file.file().string() + ' ' + whatHappened(fault) + " (at frame " +
                std::to_string(frame) + "); from now on it plays only its first " +
                std::to_string(sound.head.frames()) + " frames, held in memory\n");
}

}  // namespace engine
