#pragma once
#include <cstdint>

#include "tools/soundgen/filters.hpp"
#include "tools/soundgen/noise.hpp"
#include "tools/soundgen/shapes.hpp"

namespace soundgen {

// Sparse sparks of bright noise that thin out with time: the crackle of
// electricity or fire. `rate` is the chance of a spark per sample at the start;
// both the chance and the sparks' strength fall with timeConstant.
class Crackle {
public:
    Crackle(std::uint32_t seed, double rate, double timeConstant)
        : noise_(seed), rate_(rate), timeConstant_(timeConstant) {}

    double next(double t) {
        const double fading = fall(t, timeConstant_);
        if (chance() < rate_ * fading) spark_ = (0.3 + 0.7 * chance()) * fading;
        spark_ *= 0.985;
        return spark_ * sparkle_.process(noise_.next());
    }

private:
    double chance() { return (noise_.next() + 1) / 2; }

    Noise noise_;
    Highpass sparkle_{2500};
    double rate_, timeConstant_, spark_ = 0;
};

}  // namespace soundgen
