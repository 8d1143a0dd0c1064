#pragma once
#include <array>
#include <cstddef>
#include <iosfwd>
#include <vector>

#include "engine/audio/sound_bank.hpp"
#include "engine/audio/stream_ring.hpp"

namespace engine {

// Reads the streamed sounds ahead of their playbacks, a block at a time, into
// each playback's ring, on whatever thread calls readAhead(): the stream
// worker's in the game, a test's own in tests. The callback only ever plays
// what is in memory (the heads and the rings), so a slow or failing disk costs
// at worst a gap in one track, never a late buffer.
//
// Error policy: a block that cannot be read as the file was when it was opened
// (the file is cut short, the system fails to read it, or it has been written
// to since) is never played, and that sound's file is not read again. The
// blocks read before play out, then the playback goes back to its start as at
// the end of a lap; from then on every lap of it plays only its head, from
// memory: a looped track goes on repeating its first 0.74 s, a one-shot ends.
// One line on the fault stream names the file and what happened.
class StreamReader {
public:
    static constexpr int ringCount = 4;  // a track, the one it fades into, and a restart of either

    explicit StreamReader(std::ostream& faults) : faults_(faults) {}

    // Setup, while neither the reader nor the callback runs: every ring is freed.
    void useSounds(const SoundBank& sounds);
    // Game thread: a ring for a new playback of a streamed sound; nullptr when
    // the sound is not streamed or every ring is in use.
    StreamRing* claim(SoundId sound, bool looped);
    // Fills every playing ring as far as it has room and frees the retired ones.
    // True while any playback streams.
    bool readAhead();
    bool inUse() const;

private:
    // Where the reader is in one ring's sound: the next frame to read, or
    // nothing more at all once a one-shot's lap is read.
    struct Progress {
        bool begun = false;
        std::size_t nextFrame = 0;
        bool done = false;
    };
    void fill(StreamRing& ring, Progress& progress);
    void readBlock(StreamRing& ring, Progress& progress, const StreamedSound& sound);
    void endLap(StreamRing& ring, Progress& progress, const StreamedSound& sound, std::size_t frames);
    void giveUp(const StreamedSound& sound, SoundId id, ReadFault fault, std::size_t frame);

    std::array<StreamRing, ringCount> rings_;
    std::array<Progress, ringCount> progress_{};
    const SoundBank* sounds_ = nullptr;
    std::vector<bool> abandoned_;  // by SoundId: files no longer read
    std::ostream& faults_;
};

}  // namespace engine
