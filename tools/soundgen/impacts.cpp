/*
 * Renders four short hits into one-channel signals, sample by sample. Each mixes a tonal part with
 * filtered noise, gives the parts their own decay times, and ramps in quickly to avoid a click at
 * the start. The noise seeds are constants, so a sound comes out the same on each run. Noise,
 * filters and phase carry over between samples, so the loops must run in order.
 */
#include <cmath>

#include "tools/soundgen/crackle.hpp"
#include "tools/soundgen/effects.hpp"
#include "tools/soundgen/filters.hpp"
#include "tools/soundgen/noise.hpp"
#include "tools/soundgen/shapes.hpp"

namespace soundgen {

Signal renderDes(int samples) {
    Signal out(1, samples, false);
    Noise noise(11);
    Lowpass puff(2500);
    double phase = 0;
    for (int n = 0; n < samples; ++n) {
        const double t = secondsAt(n);
        // The phase is read before it is advanced, so the tone starts from sin(0) = 0.
        const double body = std::sin(phase) * fall(t, 0.05);
        const double air = 0.35 * puff.process(noise.next()) * fall(t, 0.008);
        out.at(0, n) = rise(t, 0.002) * (body + air);
        phase += twoPi * (190 + 650 * fall(t, 0.02)) / sampleRate;  // the quick drop in pitch makes the pop
    }
    return out;
}

Signal renderClick(int samples) {
    Signal out(1, samples, false);
    Noise noise(13);
    Highpass tick(3000);
    for (int n = 0; n < samples; ++n) {
        const double t = secondsAt(n);
        // The lowest tone has the longest decay, 0.015 against 0.006 and 0.004, so the click
        // starts bright and ends dull.
        const double tone = 0.55 * std::sin(twoPi * 2100 * t) * fall(t, 0.006) +
                            0.3 * std::sin(twoPi * 3400 * t) * fall(t, 0.004) +
                            0.45 * std::sin(twoPi * 700 * t) * fall(t, 0.015);
        out.at(0, n) = rise(t, 0.0005) * (tone + 0.3 * tick.process(noise.next()) * fall(t, 0.0015));
    }
    return out;
}

Signal renderThunderhit(int samples) {
    Signal out(1, samples, false);
    Noise noise(23);
    Highpass crackTone(1800);
    Crackle sparks(29, 0.004, 0.12);
    double phase = 0;
    for (int n = 0; n < samples; ++n) {
        const double t = secondsAt(n);
        // The first of two draws from the same noise in each sample; adding, removing or swapping
        // a draw alters the rest of the sound.
        const double hz = 120 + 900 * fall(t, 0.06) + 25 * noise.next();  // the jitter makes it buzz
        const double crack = crackTone.process(noise.next()) * (0.9 * fall(t, 0.025) + 0.25 * fall(t, 0.1));
        const double flicker = 0.7 + 0.3 * std::sin(twoPi * 60 * t);
        const double zap = 0.35 * bandLimitedSaw(phase, hz, 24) * fall(t, 0.12) * flicker;
        // tanh holds the result between -1 and 1 however the layers pile up: a sum of 2 becomes
        // tanh(2.4), about 0.98.
        out.at(0, n) = std::tanh(1.2 * rise(t, 0.0008) * (crack + sparks.next(t) + zap));
        phase += twoPi * hz / sampleRate;
    }
    return out;
}

Signal renderBombeffect(int samples) {
    Signal out(1, samples, false);
    Noise noise(37);
    // The two rumble filters run in series for a steeper cut of 12 dB per octave, and need
    // separate objects because each keeps its own state.
    Lowpass rumbleA(220), rumbleB(220), thump(1800);
    double phase = 0;
    for (int n = 0; n < samples; ++n) {
        const double t = secondsAt(n);
        const double body = std::sin(phase) * fall(t, 0.2);
        // Drawn once and shared, so the rumble and the thud are two filterings of the same noise.
        const double grit = noise.next();
        const double rumble = 2.5 * rumbleB.process(rumbleA.process(grit)) * fall(t, 0.22);
        const double thud = 0.5 * thump.process(grit) * fall(t, 0.012);
        out.at(0, n) = std::tanh(1.6 * rise(t, 0.002) * (body + rumble + thud));  // soft saturation for weight
        // The pitch sinks from 36 + 95 = 131 Hz towards 36 Hz, more slowly than in renderDes, with
        // 0.07 in place of 0.02.
        phase += twoPi * (36 + 95 * fall(t, 0.07)) / sampleRate;
    }
    return out;
}

}  // namespace soundgen
