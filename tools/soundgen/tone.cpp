/*
 * Builds a note sample by sample as a sum of sines and adds it to what the signal already holds,
 * so notes can overlap freely. For each sample pitchAt gives the frequency, partialsAt the
 * decaying sum of sines, and gateAt the attack and release around it.
 */
#include "tools/soundgen/tone.hpp"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/shapes.hpp"

namespace soundgen {
namespace {

constexpr double highestPartialHz = 0.45 * sampleRate;  // keeps every partial below Nyquist

int toSamples(double seconds) { return static_cast<int>(std::lround(seconds * sampleRate)); }

double pitchAt(const Timbre& timbre, const Tone& tone, double t) {
    double f = tone.freq;
    // The glide covers equal musical intervals in equal times: from 520 to 1300 Hz it passes about
    // 822 Hz halfway, not 910. It then stays at the target through the release.
    if (tone.glideTo > 0 && tone.hold > 0) f *= std::pow(tone.glideTo / tone.freq, std::min(t / tone.hold, 1.0));
    return f * (1 + timbre.vibratoDepth * std::sin(twoPi * timbre.vibratoRate * t));
}

double gateAt(const Timbre& timbre, int n, int holdSamples, int releaseSamples) {
    // The added 1 avoids dividing zero by zero when the attack is 0.
    const double attack = std::min(1.0, n / (timbre.attack * sampleRate + 1));
    if (n < holdSamples) return attack;
    // The fade multiplies the attack level, so a note released before its attack is complete does
    // not jump in loudness.
    return attack * (1 - static_cast<double>(n - holdSamples) / releaseSamples);
}

double partialsAt(const Timbre& timbre, double phase, double f, double t) {
    double sum = 0;
    for (const Partial& p : timbre.partials) {
        // Tested at every sample, because a glide or vibrato can carry a partial over the limit in
        // mid-note.
        if (f * p.ratio >= highestPartialHz) continue;
        const double decayed = fall(t, timbre.decay / p.decayScale);
        sum += p.gain * (timbre.sustain + (1 - timbre.sustain) * decayed) * std::sin(p.ratio * phase);
    }
    return sum;
}

}  // namespace

void addTone(Signal& out, const Timbre& timbre, const Tone& tone) {
    const int first = toSamples(tone.start);
    const int hold = toSamples(tone.hold);
    const int release = std::max(1, toSamples(timbre.release));
    double phase = 0;
    for (int n = 0; n < hold + release; ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        const double f = pitchAt(timbre, tone, t);
        const double v = gateAt(timbre, n, hold, release) * partialsAt(timbre, phase, f, t);
        out.addPanned(first + n, tone.gain * v, tone.pan);
        // Phase is summed from the current frequency; computing it as f * t would make the wave
        // jump whenever the pitch moves.
        phase += twoPi * f / sampleRate;
    }
}

double midiToHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace soundgen
