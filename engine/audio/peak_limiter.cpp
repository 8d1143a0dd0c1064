#include "engine/audio/peak_limiter.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float gainFor(float peak) { return peak > PeakLimiter::ceiling ? PeakLimiter::ceiling / peak : 1.0f; }

std::int16_t toSample(float value) {
    constexpr long lowest = std::numeric_limits<std::int16_t>::min(), highest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(std::lrint(value), lowest, highest));
}

}  // namespace

void PeakLimiter::process(std::span<const float> sums, float level, std::span<std::int16_t> out) {
    for (std::size_t i = 0; i + 1 < sums.size(); i += 2) {
        float* incoming = &steps_[((outgoing_ + 2) % 3 * stepFrames + frame_) * 2];
        const float* outgoing = &steps_[(outgoing_ * stepFrames + frame_) * 2];
        const float left = sums[i] * level, right = sums[i + 1] * level;
        const float gain = gainFrom_ + (gainTo_ - gainFrom_) * static_cast<float>(frame_ + 1) / stepFrames;
        out[i] = toSample(outgoing[0] * gain);
        out[i + 1] = toSample(outgoing[1] * gain);
        incoming[0] = left;
        incoming[1] = right;
        incomingPeak_ = std::max({incomingPeak_, std::abs(left), std::abs(right)});
        if (++frame_ == stepFrames) nextStep();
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
