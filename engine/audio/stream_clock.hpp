#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace engine {

// Which frame of the device's stream plays at a given moment of the steady clock.
// The device asks for its frames a buffer at a time, paced by a clock of its own,
// and the callback that fills them is woken late by a varying amount; so each
// callback's time and size feed a second-order filter (a delay-locked loop) that
// follows both where the stream is and how fast it really runs, while the jitter
// of single callbacks averages out. A callback further than `resync` from where
// the filter expected it (the device stopped, the machine slept) starts it over.
class StreamClock {
public:
    using Time = std::chrono::steady_clock::time_point;
    // How quickly the estimate follows the callbacks: slower smooths more. For
    // its first seconds it follows faster, to learn the stream's real rate.
    static constexpr double followHertz = 0.5;
    static constexpr double learnHertz = 2.0;
    static constexpr std::chrono::seconds learning{2};
    static constexpr std::chrono::milliseconds resync{250};

    explicit StreamClock(int rate) : rate_(rate) {}

    // At the start of every callback: when it ran and how many frames it fills.
    void callbackRan(Time at, std::size_t frames);
    bool started() const { return started_; }
    // The frame this callback fills first, counted from the first callback's first.
    std::int64_t firstFrame() const { return firstFrame_; }
    // The frame that plays at `t` (on the same count); only once a callback ran.
    std::int64_t frameAt(Time t) const;

private:
    void restart(Time at, std::size_t frames);
    double nanosFromOrigin(Time t) const { return std::chrono::duration<double, std::nano>(t - origin_).count(); }

    int rate_;
    bool started_ = false;
    Time origin_{};
    std::int64_t firstFrame_ = 0;
    std::size_t frames_ = 0;  // the current callback's
    // In nanoseconds from origin_: the filtered time of the frame after this
    // callback's last, and how long one frame lasts.
    double next_ = 0;
    double framePeriod_ = 0;
};

}  // namespace engine
