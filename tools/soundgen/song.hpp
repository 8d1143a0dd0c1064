#pragma once
#include <string_view>

#include "tools/soundgen/signal.hpp"
#include "tools/soundgen/tone.hpp"

namespace soundgen {

// A loopable piece: a melody over one chord per written step, a bass line and
// a beat. The melody and the chords are written in the notation of
// notation.hpp and must last equally long; the bass and drum patterns are one
// bar of quarter-beat steps, repeated in every bar.
struct Song {
    int beatsPerBar;
    std::string_view melody;
    std::string_view chords;
    std::string_view bass;   // r root, f fifth, o octave above, . rest
    std::string_view kick;   // x hit, o soft hit, . rest (snare and hat too)
    std::string_view snare;
    std::string_view hat;
    Timbre lead, pad, bassVoice;
    double leadGain, padGain, bassGain, drumGain;
    double echoBeats;  // ping-pong delay on the melody and the chords
    double echoGain;
};

// The whole piece fills exactly `samples`, which sets its tempo, and its end
// runs seamlessly into its start. Throws std::invalid_argument on bad notation.
Signal renderSong(const Song& song, int samples);

}  // namespace soundgen
