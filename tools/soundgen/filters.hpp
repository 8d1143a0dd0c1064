/*
 * Three filters that take one sample per call and carry their state to the next, so samples must
 * go in order and each independent sound needs its own object.
 */
#pragma once
#include <cmath>
#include <numbers>

#include "tools/soundgen/signal.hpp"

namespace soundgen {

class Lowpass {  // one pole, 6 dB per octave
public:
    explicit Lowpass(double cutoffHz) { setCutoff(cutoffHz); }
    void setCutoff(double hz) { a_ = 1 - std::exp(-2 * std::numbers::pi * hz / sampleRate); }
    // Moves the output a fixed share of the way to the input: with a_ at 0.25, a steady input of 1
    // gives 0.25, then 0.4375.
    double process(double x) { return y_ += a_ * (x - y_); }

private:
    double a_ = 0, y_ = 0;
};

class Highpass {
public:
    explicit Highpass(double cutoffHz) : low_(cutoffHz) {}
    // Whatever the low-pass lets through is taken off the input, which leaves the high part.
    double process(double x) { return x - low_.process(x); }

private:
    Lowpass low_;
};

// State-variable band-pass whose centre may move from sample to sample (wind sweeps).
class Bandpass {
public:
    Bandpass(double centreHz, double q) : damping_(1 / q) { setCentre(centreHz); }
    // Changes only the coefficient and keeps the running state, so a sweep goes on without a
    // restart.
    void setCentre(double hz) { f_ = 2 * std::sin(std::numbers::pi * hz / sampleRate); }
    double process(double x) {
        // The order is part of the filter: low_ takes the previous band_, high takes the new low_,
        // and band_ changes last.
        low_ += f_ * band_;
        const double high = x - low_ - damping_ * band_;
        band_ += f_ * high;
        return band_;
    }

private:
    double damping_, f_ = 0, low_ = 0, band_ = 0;
};

}  // namespace soundgen
