#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/sound_mixer.hpp"
#include "engine/audio/spsc_queue.hpp"
#include "engine/audio/stream_clock.hpp"
#include "engine/audio/stream_reader.hpp"
#include "engine/sound.hpp"

namespace engine {

// Plays the Audio model's starts and releases on time. Each is stamped with the
// time its step was due and lands on the frame of the device's stream that plays
// `latency` after that, to the sample, so every sound comes out the same fixed
// time after its frame, whichever buffer it falls in.
//
// The latency covers the step being run up to half a step after it was due (the
// loop runs a step in the middle of its window), the next step's commands, one
// device buffer asked for ahead of its frames, and a margin for the step's own
// work: so a release that comes one step after its start still finds the start
// unmixed. A playback released within one step of its start, before any of it
// was mixed, is dropped whole, which is how a track restarted within one step is
// heard once, from the restart; one released later plays up to its release. A
// one-shot released at its full length in frames (its natural end) plays its
// samples whole; one released sooner fades out like a looped one.
//
// A command placed before the callback that could mix it in time (the game ran
// late) plays at once, at the start of the next buffer.
//
// Threads: the game thread calls stepDue(), start() and release(), which only
// stamp a command and pass it on through a queue that neither side waits on;
// the audio callback calls mix() and busyVoices(); replaceSounds() runs while
// neither does. The queue holds many seconds of the game's commands: should the
// callback stop taking them (the device halted), those that do not fit are dropped.
class ScheduledMixer {
public:
    using Time = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::milliseconds latency{70};
    // A whole number of samples, so a step's time lands on one sample with no rounding to choose.
    static_assert(latency.count() * wavRate % 1000 == 0);
    static constexpr std::size_t queueCapacity = 1024;
    static constexpr std::size_t pendingCapacity = 256;

    // Lines about streamed files that fail while they play go to `faults`.
    explicit ScheduledMixer(std::ostream& faults) : reader_(faults) {}
    ScheduledMixer(const ScheduledMixer&) = delete;
    ScheduledMixer& operator=(const ScheduledMixer&) = delete;

    // Setup. Every voice stops and every command still on its way is dropped;
    // the sounds played until now are handed back. The table gives the lengths
    // of the one-shots.
    SoundBank replaceSounds(SoundBank sounds, const SoundTable& table);
    StreamReader& reader() { return reader_; }
    // Called on the game thread once a streamed playback has claimed its ring.
    void whenStreamClaimed(std::function<void()> wake) { streamClaimed_ = std::move(wake); }

    // Game thread. The time the step about to run was due; until the first, a
    // command is stamped with the time it is made.
    void stepDue(Time due) { stepDue_ = due; }
    void start(int playback, SoundId sound, bool looped);
    void release(int playback);

    // Audio callback: `now` is when it began.
    void mix(Time now, std::span<std::int16_t> out);
    int busyVoices() const { return mixer_.busyVoices(); }

private:
    struct Command {
        enum class Kind : std::uint8_t { Start, Release } kind = Kind::Start;
        bool looped = false;
        SoundId sound = -1;
        int playback = 0;
        StreamRing* ring = nullptr;
        Time due{};
    };
    struct Pending {
        Command command;
        std::int64_t frame;  // of the stream, where it lands
    };
    // A playback the device was asked to start, as the game thread remembers it.
    struct Started {
        Time due;
        SoundId sound;
        bool looped;
    };

    Time stamp() const;
    bool endsByItself(const Started& started, Time released) const;
    void send(const Command& command);
    void takeCommands();
    std::int64_t frameOf(Time due);
    bool dropUnmixedStart(const Command& release);
    std::size_t playDue(std::span<std::int16_t> out);
    void apply(const Command& command);

    SoundMixer mixer_;
    StreamReader reader_;
    std::function<void()> streamClaimed_;
    SpscQueue<Command, queueCapacity> queue_;

    // The game thread's own.
    std::optional<Time> stepDue_;
    std::unordered_map<int, Started> started_;
    std::vector<int> lengthFrames_;  // by SoundId

    // The callback's own: commands taken from the queue, in the order they came.
    StreamClock clock_{wavRate};
    std::array<Pending, pendingCapacity> pending_{};
    std::size_t pendingCount_ = 0;
    Time lastDue_{};
    std::int64_t lastFrame_ = 0;
};

}  // namespace engine
