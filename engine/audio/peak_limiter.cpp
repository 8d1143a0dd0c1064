#include "engine/audio/peak_limiter.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float gainFor(float peak) { return peak > PeakLimiter::ceiling ? PeakLimiter::ceiling / peak : 1.0f; }

// Rounds to the nearest, ties to even, as lrint does, without its library
// call: past this size a float keeps no fraction, so adding it rounds. Exact
// for anything below 2^22, far above what the limiter lets out.
std::int16_t toSample(float value) {
    constexpr float shift = 12582912.0f;  // 1.5 * 2^23
    constexpr float lowest = std::numeric_limits<std::int16_t>::min(), highest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp((value + shift) - shift, lowest, highest));
}

}  // namespace

void PeakLimiter::process(std::span<const float> sums, float level, std::span<std::int16_t> out) {
    for (std::size_t done = 0; done < sums.size() / 2;) {
        // Up to the end of the current step, where the gain's course is set anew.
        const std::size_t frames = std::min(stepFrames - frame_, sums.size() / 2 - done);
        float* incoming = &steps_[((outgoing_ + 2) % 3 * stepFrames + frame_) * 2];
        const float* outgoing = &steps_[(outgoing_ * stepFrames + frame_) * 2];
        const float slope = (gainTo_ - gainFrom_) / stepFrames;
        float peak = incomingPeak_;
        for (std::size_t f = 0; f < frames; ++f) {
            const float gain = gainFrom_ + slope * static_cast<float>(frame_ + f + 1);
            const std::size_t i = (done + f) * 2;
            out[i] = toSample(outgoing[f * 2] * gain);
            out[i + 1] = toSample(outgoing[f * 2 + 1] * gain);
            incoming[f * 2] = sums[i] * level;
            incoming[f * 2 + 1] = sums[i + 1] * level;
            peak = std::max(peak, std::max(std::abs(incoming[f * 2]), std::abs(incoming[f * 2 + 1])));
        }
        incomingPeak_ = peak;
        done += frames;
        frame_ += frames;
        if (frame_ == stepFrames) nextStep();
    }
}

// The step after the one that went out goes out next. Its gain ends no higher
// than that step and the one after it need, so each step starts and ends below
// what its own peak allows, and the straight line between stays below too.
void PeakLimiter::nextStep() {
    frame_ = 0;
    outgoing_ = (outgoing_ + 1) % 3;
    gainFrom_ = gainTo_;
    gainTo_ = std::min({gainFor(nextPeak_), gainFor(incomingPeak_), gainFrom_ + climbPerStep, 1.0f});
    nextPeak_ = incomingPeak_;
    incomingPeak_ = 0;
}

}  // namespace engine
