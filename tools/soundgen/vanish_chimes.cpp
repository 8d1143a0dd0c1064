/*
 * Makes each sound in a one-shot mono signal. The pitched ones stack notes through ring or
 * addTone, while wind and fire compute every sample from filtered noise and a tone with a running
 * phase; thunder shapes a rung note and adds noise. Filters, noise and phases carry state from one
 * sample to the next, so the loops must visit the samples in order. The fixed seeds keep the
 * output repeatable.
 */
#include <cmath>

#include "tools/soundgen/crackle.hpp"
#include "tools/soundgen/effects.hpp"
#include "tools/soundgen/filters.hpp"
#include "tools/soundgen/noise.hpp"
#include "tools/soundgen/shapes.hpp"
#include "tools/soundgen/tone.hpp"

// Seven short vanish sounds, one per kind, each told apart by its timbre
// rather than only its pitch, since several can sound at once.
namespace soundgen {
namespace {

// Partials at 3.01 and 5.4 are slightly off the harmonic series, which gives the metallic ring.
// With sustain 0 the note dies away by itself.
const Timbre sunBell{{{1, 1, 1}, {2, 0.5, 1.6}, {3.01, 0.25, 2.2}, {5.4, 0.12, 3}}, 0.002, 0.11, 0, 0.02};
const Timbre glass{{{1, 1}, {2, 0.15, 2}}, 0.015, 0.14, 0, 0.03, 0.006, 7};
const Timbre bubble{{{1, 1}}, 0.002, 0.04, 0, 0.01};
const Timbre electricChime{{{1, 1}, {2.01, 0.2, 1.5}, {3, 0.3, 1.5}, {5, 0.15, 2}}, 0.002, 0.09, 0, 0.02};
const Timbre woodBlock{{{1, 1, 1}, {3.93, 0.4, 3}, {9.2, 0.12, 5}}, 0.001, 0.05, 0, 0.01};

// A note that rings from `start` until the sound's end, its release included.
void ring(Signal& out, const Timbre& timbre, double start, double hz, double gain) {
    // Start, hold and release add up to the sound's length. In a sound of 0.5 s, a start of 0.055
    // and a release of 0.02 leave a hold of 0.425.
    const double hold = secondsAt(out.length()) - start - timbre.release;
    addTone(out, timbre, {start, hold, hz, gain});
}

}  // namespace

Signal renderSun(int samples) {
    Signal out(1, samples, false);
    ring(out, sunBell, 0, midiToHz(88), 1);        // E6
    ring(out, sunBell, 0.055, midiToHz(95), 0.8);  // B6
    return out;
}

Signal renderMoon(int samples) {
    Signal out(1, samples, false);
    const double a5 = midiToHz(81);
    // The pair lies at about 882.6 and 877.4 Hz, so it beats roughly five times a second.
    ring(out, glass, 0, a5 * 1.003, 0.6);  // the slow beat of the detuned pair shimmers
    ring(out, glass, 0, a5 * 0.997, 0.6);
    ring(out, glass, 0.04, midiToHz(88), 0.4);
    return out;
}

Signal renderWater(int samples) {
    Signal out(1, samples, false);
    // The pitch climbs during the 0.05 s hold, and the short release stays at 1300 Hz.
    addTone(out, bubble, {0, 0.05, 520, 1, 1300});  // a rising sine is a bubble
    addTone(out, bubble, {0.08, 0.05, 700, 0.8, 1700});
    addTone(out, bubble, {0.15, 0.05, 600, 0.5, 1500});
    return out;
}

Signal renderThunder(int samples) {
    Signal out(1, samples, false);
    ring(out, electricChime, 0, midiToHz(86), 1);  // D6
    Noise noise(41);
    Highpass spark(4000);
    for (int n = 0; n < samples; ++n) {
        const double t = secondsAt(n);
        // Swings the chime's loudness between 0.4 and 1.0, 43 times a second.
        const double buzz = 0.7 + 0.3 * std::sin(twoPi * 43 * t);
        // Reads the chime that ring has already written, so ring must come before this loop. The
        // spark is added outside the buzz and is nearly gone after 0.05 s.
        out.at(0, n) = out.at(0, n) * buzz + 0.2 * spark.process(noise.next()) * fall(t, 0.01);
    }
    return out;
}

Signal renderWind(int samples) {
    Signal out(1, samples, false);
    Noise noise(53);
    Bandpass gust(600, 3);
    const double length = secondsAt(samples);
    double phase = 0;
    for (int n = 0; n < samples; ++n) {
        const double t = secondsAt(n);
        const double swell = std::sin(std::numbers::pi * t / length);
        // The filter's centre follows the loudness, from 500 Hz up to 2000 Hz at the middle and
        // back.
        gust.setCentre(500 + 1500 * swell);
        const double whistle = 0.25 * std::sin(phase);
        // The squared swell is zero at the start and practically zero at the end, so the gust
        // comes and goes without a click.
        out.at(0, n) = swell * swell * (gust.process(noise.next()) + whistle);
        phase += twoPi * (1568 + 192 * t / length) / sampleRate;  // G6 drifting up
    }
    return out;
}

Signal renderWood(int samples) {
    Signal out(1, samples, false);
    ring(out, woodBlock, 0, midiToHz(79), 1);       // G5
    ring(out, woodBlock, 0.07, midiToHz(84), 0.8);  // C6
    return out;
}

Signal renderFire(int samples) {
    Signal out(1, samples, false);
    Noise noise(67);
    Lowpass roar(1200);
    Crackle crackle(71, 0.003, 0.1);
    const double length = secondsAt(samples);
    double phase = 0;
    for (int n = 0; n < samples; ++n) {
        const double t = secondsAt(n);
        // Odd harmonics at 1/9 and 1/25 have the strengths found in a triangle wave, softer than a
        // square wave's 1/3 and 1/5.
        const double warm = std::sin(phase) + std::sin(3 * phase) / 9 + std::sin(5 * phase) / 25;
        const double tone = 0.6 * warm * rise(t, 0.01) * fall(t, 0.08);
        // The half sine lets the noise swell and die over the whole sound, while the tone peaks
        // early and fades.
        const double whoosh = 0.8 * roar.process(noise.next()) * std::sin(std::numbers::pi * t / length);
        out.at(0, n) = tone + whoosh + 0.8 * crackle.next(t);
        // Climbs from 440 to 880 Hz in 0.2 s, passing about 622 Hz at 0.1 s; the min then holds it
        // at 880.
        phase += twoPi * 440 * std::pow(2.0, std::min(t / 0.2, 1.0)) / sampleRate;  // rises an octave
    }
    return out;
}

}  // namespace soundgen
