#include "engine/audio/stream_clock.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void StreamClock::callbackRan(Time at, std::size_t frames) {
    const double now = nanosFromOrigin(at);
    const double resyncNanos = std::chrono::duration<double, std::nano>(resync).count();
    if (!started_ || std::abs(now - next_) > resyncNanos) {
        restart(at, frames);
        return;
    }
    firstFrame_ += static_cast<std::int64_t>(frames_);
    frames_ = frames;
    const double period = framePeriod_ * static_cast<double>(frames);
    // A callback woken very late counts for no more than a quarter buffer: the
    // device played on meanwhile, and the next ones come on time again.
    const double error = std::clamp(now - next_, -period / 4, period / 4);
    const double hertz = now < std::chrono::duration<double, std::nano>(learning).count() ? learnHertz : followHertz;
    const double omega = 2 * std::numbers::pi * hertz * period * 1e-9;
    next_ += std::numbers::sqrt2 * omega * error + period;
    framePeriod_ += omega * omega * error / static_cast<double>(frames);
}

// The stream's rate as learned so far still holds; only where it is in time is new.
void StreamClock::restart(Time at, std::size_t frames) {
    if (!started_) framePeriod_ = 1e9 / rate_;
    started_ = true;
    firstFrame_ += static_cast<std::int64_t>(frames_);
    origin_ = at;
    frames_ = frames;
    next_ = framePeriod_ * static_cast<double>(frames);
}

std::int64_t StreamClock::frameAt(Time t) const {
    const double after = (nanosFromOrigin(t) - next_) / framePeriod_;
    return firstFrame_ + static_cast<std::int64_t>(frames_) + static_cast<std::int64_t>(std::lround(after));
}

}  // namespace engine
