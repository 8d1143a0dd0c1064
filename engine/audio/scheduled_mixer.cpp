#include "engine/audio/scheduled_mixer.hpp"

#include <algorithm>

namespace engine {
namespace {

// SoundInfo::lengthFrames counts frames of 1/60 s.
constexpr std::chrono::duration<double> soundFrame{1.0 / 60};
// A release this soon after its start is a restart within one step (with half
// a step to spare for the jitter of due times).
constexpr std::chrono::duration<double> restartWithin = 1.5 * soundFrame;

}  // namespace

SoundBank ScheduledMixer::replaceSounds(SoundBank sounds, const SoundTable& table) {
    while (queue_.pop()) {
    }
    pendingCount_ = 0;
    lastDue_ = {};
    started_.clear();
    lengthFrames_.clear();
    for (SoundId id = 0; id < table.size(); ++id) lengthFrames_.push_back(table[id].lengthFrames);
    SoundBank old = mixer_.replaceSounds(std::move(sounds));
    reader_.useSounds(mixer_.sounds());
    return old;
}

void ScheduledMixer::start(int playback, SoundId sound, bool looped) {
    StreamRing* ring = nullptr;
    if (mixer_.sounds().streamed(sound)) {
        ring = reader_.claim(sound, looped);
        if (!ring) return;  // every ring streams already: silent, like a playback with no voice
        if (streamClaimed_) streamClaimed_();
    } else if (!mixer_.sounds().held(sound)) {
        return;
    }
    const Command command{Command::Kind::Start, looped, sound, playback, ring, stamp()};
    started_[playback] = {command.due, sound, looped};
    send(command);
}

void ScheduledMixer::release(int playback) {
    const auto found = started_.find(playback);
    if (found == started_.end()) return;
    const Started started = found->second;
    started_.erase(found);
    const Time due = stamp();
    if (endsByItself(started, due)) return;
    send({Command::Kind::Release, started.looped, started.sound, playback, nullptr, due});
}

ScheduledMixer::Time ScheduledMixer::stamp() const { return stepDue_.value_or(std::chrono::steady_clock::now()); }

// Half a frame early still counts: due times jitter by far less than that.
bool ScheduledMixer::endsByItself(const Started& started, Time released) const {
    if (started.looped || started.sound < 0 || started.sound >= static_cast<int>(lengthFrames_.size())) return false;
    const double frames = lengthFrames_[static_cast<std::size_t>(started.sound)] - 0.5;
    return released - started.due >= frames * soundFrame;
}

void ScheduledMixer::send(const Command& command) {
    if (queue_.push(command)) return;
    if (command.ring) command.ring->retire();
}

void ScheduledMixer::mix(Time now, std::span<std::int16_t> out) {
    clock_.callbackRan(now, out.size() / 2);
    takeCommands();
    const std::size_t done = playDue(out);
    mixer_.mix(out.subspan(done * 2));
}

void ScheduledMixer::takeCommands() {
    while (pendingCount_ < pendingCapacity) {
        const std::optional<Command> command = queue_.pop();
        if (!command) return;
        if (command->kind == Command::Kind::Release && dropUnmixedStart(*command)) continue;
        pending_[pendingCount_++] = {*command, frameOf(command->due)};
    }
}

// The commands of one step land together, though the estimate of the stream
// moves a little from one callback to the next and a step's commands may be
// taken by two. Each lands ahead by the limiter's delay, to come out on its frame.
std::int64_t ScheduledMixer::frameOf(Time due) {
    if (due != lastDue_) {
        lastDue_ = due;
        lastFrame_ = clock_.frameAt(due + latency) - static_cast<std::int64_t>(SoundMixer::delayFrames);
    }
    return lastFrame_;
}

bool ScheduledMixer::dropUnmixedStart(const Command& release) {
    const auto end = pending_.begin() + static_cast<std::ptrdiff_t>(pendingCount_);
    const auto start = std::find_if(pending_.begin(), end, [&release](const Pending& p) {
        return p.command.kind == Command::Kind::Start && p.command.playback == release.playback;
    });
    if (start == end || release.due - start->command.due > restartWithin) return false;
    if (start->command.ring) start->command.ring->retire();
    std::move(start + 1, end, start);
    --pendingCount_;
    return true;
}

// Mixes up to each command that lands in this buffer and applies it there; the
// frames mixed so far.
std::size_t ScheduledMixer::playDue(std::span<std::int16_t> out) {
    const std::int64_t first = clock_.firstFrame();
    const auto frames = static_cast<std::int64_t>(out.size() / 2);
    std::size_t done = 0, applied = 0;
    for (; applied < pendingCount_; ++applied) {
        const Pending& next = pending_[applied];
        if (next.frame - first >= frames) break;
        const auto at = static_cast<std::size_t>(std::max<std::int64_t>(next.frame - first, 0));
        if (at > done) {
            mixer_.mix(out.subspan(done * 2, (at - done) * 2));
            done = at;
        }
        apply(next.command);
    }
    std::move(pending_.begin() + static_cast<std::ptrdiff_t>(applied),
              pending_.begin() + static_cast<std::ptrdiff_t>(pendingCount_), pending_.begin());
    pendingCount_ -= applied;
    return done;
}

void ScheduledMixer::apply(const Command& command) {
    if (command.kind == Command::Kind::Release) return mixer_.release(command.playback);
    if (!mixer_.start(command.playback, command.sound, command.looped, command.ring) && command.ring)
        command.ring->retire();
}

}  // namespace engine
