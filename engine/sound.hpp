#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/checked_index.hpp"

namespace engine {

using SoundId = int;

struct SoundInfo {
    std::string_view name;
    int number = -1;        // the number the game selects it by (music tracks), -1 when none
    int lengthFrames = 1;   // how long one playback lasts, in frames of 1/60 s
    bool streamed = false;  // read from its file as it plays, never held whole (long music)
};

// What an id outside the table reads as: no name, no number, one frame long.
inline constexpr SoundInfo unknownSound{};

class SoundTable {
public:
    explicit SoundTable(std::span<const SoundInfo> sounds) : sounds_(sounds) {}
    // An id outside the table is asserted (checked_index.hpp) and reads as unknownSound.
    const SoundInfo& operator[](SoundId id) const {
        return indexInRange(id, size()) ? sounds_[static_cast<size_t>(id)] : unknownSound;
    }
    int size() const { return static_cast<int>(sounds_.size()); }
    std::optional<SoundId> byName(std::string_view name) const;
    std::optional<SoundId> byNumber(int number) const;

private:
    std::span<const SoundInfo> sounds_;
};

// What actually makes noise (the game's mixer on SDL's audio device, in the window).
// The model below decides everything; a backend only follows it, and none at all
// runs the same model silently.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void start(int playback, SoundId sound, bool looped) = 0;
    virtual void release(int playback) = 0;
};

enum class SoundAction { Play, Loop, Pause };
struct SoundEvent {
    SoundAction action;
    SoundId sound;
};

// Sound playback counted in frames, so "is it playing" is exact in tests:
// a playback requested in frame f plays through frame f + length - 1, a looped
// one until it is paused. Every request is a new playback from the start; a
// pause ends every playback of that sound (nothing ever resumes one). Playing,
// looping or pausing an id outside the table is asserted (checked_index.hpp) and
// does nothing: no playback, no event.
class Audio {
public:
    explicit Audio(const SoundTable& table) : table_(table) {}

    // A backend set while looped sounds play starts them from their beginning, so
    // a device opened after the first frames still plays the music they started;
    // a one-shot already under way stays silent.
    void setBackend(AudioBackend* backend);
    void play(SoundId sound) { start(sound, false); }
    void loop(SoundId sound) { start(sound, true); }
    void pause(SoundId sound);
    bool isPlaying(SoundId sound) const;
    int playbacks(SoundId sound) const;  // live playbacks of the sound

    void beginFrame();  // one frame has passed: ended playbacks are released
    const std::vector<SoundEvent>& eventsThisFrame() const { return events_; }
    const SoundTable& table() const { return table_; }

private:
    struct Playback {
        int id;
        SoundId sound;
        std::int64_t endFrame;  // first frame in which it no longer plays; -1 when looped
    };
    void start(SoundId sound, bool looped);
    bool live(const Playback& p) const { return p.endFrame < 0 || frame_ < p.endFrame; }

    const SoundTable& table_;
    AudioBackend* backend_ = nullptr;
    std::vector<Playback> playing_;
    std::vector<SoundEvent> events_;
    std::int64_t frame_ = 0;
    int nextId_ = 1;
};

}  // namespace engine
