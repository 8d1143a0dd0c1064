#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/signal.hpp"

namespace soundgen {

inline constexpr double twoPi = 2 * std::numbers::pi;

inline double secondsAt(int sample) { return static_cast<double>(sample) / sampleRate; }
inline double rise(double t, double attack) { return std::min(1.0, t / attack); }
inline double fall(double t, double timeConstant) { return std::exp(-t / timeConstant); }

// A sawtooth made of its harmonics below Nyquist, so fast sweeps do not alias.
inline double bandLimitedSaw(double phase, double hz, int maxHarmonics) {
    const int harmonics = std::min(maxHarmonics, static_cast<int>(0.45 * sampleRate / hz));
    double sum = 0;
    for (int k = 1; k <= harmonics; ++k) sum += std::sin(k * phase) / k;
    return sum;
}

}  // namespace soundgen
