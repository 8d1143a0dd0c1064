#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/wav_file.hpp"

namespace engine {

// The last stage of the mix: scales the summed voices by one level and, when a
// moment of them would still come near full scale, turns the whole mix down
// for as long as it lasts, never one sound alone, so the sounds keep their
// levels against each other and no sample ever reaches full scale. It looks
// two steps ahead, so the gain is down before a peak comes out: it falls over
// one step (0.7 ms) and climbs back over about 0.2 s. Below the ceiling it
// changes nothing but the level.
class PeakLimiter {
public:
    static constexpr std::size_t stepFrames = 32;  // the gain moves once a step
    static constexpr std::size_t delayFrames = 2 * stepFrames;
    static constexpr float ceiling = 29000;  // -1.1 dBFS
    static constexpr float climbPerStep = stepFrames / (0.2f * wavRate);

    // Takes interleaved stereo sums and puts out as many 16-bit frames,
    // delayFrames behind them.
    void process(std::span<const float> sums, float level, std::span<std::int16_t> out);

private:
    void nextStep();

    // Three steps of frames, by turns: the one going out, the one after it
    // (whose peak is known), the one coming in.
    std::array<float, 3 * stepFrames * 2> steps_{};
    std::size_t outgoing_ = 0;
    std::size_t frame_ = 0;  // within the steps
    float nextPeak_ = 0;
    float incomingPeak_ = 0;
    // The gain goes from gainFrom_ to gainTo_ over the outgoing step.
    float gainFrom_ = 1;
    float gainTo_ = 1;
};

}  // namespace engine
