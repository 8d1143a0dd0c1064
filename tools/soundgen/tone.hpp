#pragma once
#include <vector>

#include "tools/soundgen/signal.hpp"

namespace soundgen {

// One sine of a timbre: its frequency as a multiple of the note's, its loudness,
// and how much faster than the fundamental it dies away (bells lose their highs first).
struct Partial {
    double ratio;
    double gain;
    double decayScale = 1;
};

// An additive instrument. All times are in seconds: attack is a linear rise,
// decay the time constant of the fall from the peak toward sustain, release a
// linear fade once the note's hold is over.
struct Timbre {
    std::vector<Partial> partials;
    double attack = 0.005;
    double decay = 0.3;
    double sustain = 0;
    double release = 0.05;
    double vibratoDepth = 0;  // fraction of the frequency
    double vibratoRate = 5;   // Hz
};

struct Tone {
    double start;      // s
    double hold;       // s, before the release begins
    double freq;       // Hz
    double gain = 1;
    double glideTo = 0;  // Hz reached at the end of the hold, 0 for a steady pitch
    double pan = 0;
};

void addTone(Signal& out, const Timbre& timbre, const Tone& tone);

double midiToHz(int midi);

}  // namespace soundgen
