/*
 * Synthesises three drum hits and places them in a signal at a given time. Each hit converts its
 * start to a sample index and runs for a fixed length, shaped by a short ramp in, a decay, and a
 * straight fade that ends just above zero, so it neither starts nor stops with a click. The kick
 * is a sine of falling pitch; the other two are built on high-passed noise.
 */
#include "tools/soundgen/drums.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/soundgen/filters.hpp"
#include "tools/soundgen/noise.hpp"
#include "tools/soundgen/shapes.hpp"

namespace soundgen {
namespace {

int firstSample(double start) { return static_cast<int>(std::lround(start * sampleRate)); }

// Seeded by where the hit falls, so each hit differs a little and every run is the same.
Noise noiseFor(int first) { return Noise(static_cast<std::uint32_t>(first) * 2654435761u + 1u); }

}  // namespace

void addKick(Signal& out, double start, double gain) {
    const int first = firstSample(start);
    const int length = sampleRate * 3 / 10;
    double phase = 0;
    for (int n = 0; n < length; ++n) {
        const double t = secondsAt(n);
        // The pitch slides from 48 + 110 = 158 Hz, where the fall is still 1, down towards 48 Hz.
        const double f = 48 + 110 * fall(t, 0.03);
        // The ramp reaches half at sample 20 and full at 40. The cast keeps n / length from being
        // an integer division, which would give 0 throughout and remove the closing fade.
        const double env = std::min(1.0, n / 40.0) * fall(t, 0.09) * (1 - static_cast<double>(n) / length);
        out.addPanned(first + n, gain * env * std::sin(phase), 0);
        // The phase is summed step by step because the pitch moves; computing it as pitch times
        // time would bend the sweep.
        phase += twoPi * f / sampleRate;
    }
}

void addSnare(Signal& out, double start, double gain) {
    const int first = firstSample(start);
    const int length = sampleRate / 5;
    Noise noise = noiseFor(first);
    Highpass hiss(900);
    for (int n = 0; n < length; ++n) {
        const double t = secondsAt(n);
        const double fade = std::min(1.0, n / 30.0) * (1 - static_cast<double>(n) / length);
        // This pitch is constant, so the phase can come straight from the time.
        const double body = 0.5 * std::sin(twoPi * 185 * t) * fall(t, 0.04);
        const double snap = 0.7 * hiss.process(noise.next()) * fall(t, 0.055);
        out.addPanned(first + n, gain * fade * (body + snap), -0.15);
    }
}

void addHat(Signal& out, double start, double gain) {
    const int first = firstSample(start);
    const int length = sampleRate / 20;
    Noise noise = noiseFor(first);
    Highpass air(6000);
    for (int n = 0; n < length; ++n) {
        const double t = secondsAt(n);
        const double fade = std::min(1.0, n / 20.0) * (1 - static_cast<double>(n) / length);
        out.addPanned(first + n, gain * fade * air.process(noise.next()) * fall(t, 0.014), 0.3);
    }
}

}  // namespace soundgen
