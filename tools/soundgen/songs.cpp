/*
 * Holds the music tracks as data and passes each to renderSong, which derives the tempo from the
 * sample count. The songs copy their timbres when they are initialised, so the timbres must stay
 * defined above them. Notation and pattern lengths are checked when a track is rendered, so a slip
 * in the text compiles and then throws.
 */
#include "tools/soundgen/songs.hpp"

#include "tools/soundgen/song.hpp"

namespace soundgen {
namespace {

// After the partials come attack, decay, sustain and release, then vibrato depth and rate where
// given. The partial at 4.2 is off the harmonic series, as in a struck bell, and falls with a time
// constant of 0.5 / 3.5, about 0.14 s.
const Timbre bell{{{1, 1}, {2, 0.35, 1.8}, {3, 0.12, 2.5}, {4.2, 0.06, 3.5}}, 0.004, 0.5, 0.12, 0.12};
// The vibrato of 0.004 moves an A5 of 880 Hz by about 3.5 Hz each way.
const Timbre flute{{{1, 1}, {2, 0.18}, {3, 0.07}}, 0.05, 0.6, 0.75, 0.15, 0.004, 5.2};
// Only odd harmonics, each near 1/n in strength, which is the recipe of a square wave.
const Timbre squareLead{{{1, 1}, {3, 0.33, 1.4}, {5, 0.2, 1.8}, {7, 0.14, 2.2}, {9, 0.11, 2.6}},
                         0.004, 0.18, 0.45, 0.06};
// The release of 0.5 s runs on under the slow attack of the next chord, so the chords melt into
// each other.
const Timbre warmPad{{{1, 1}, {2, 0.45}, {3, 0.22}, {4, 0.1}, {5, 0.05}}, 0.3, 1.5, 0.8, 0.5};
const Timbre airyPad{{{1, 1}, {2, 0.25}, {4, 0.08}}, 0.5, 2.0, 0.85, 0.6};
const Timbre brightPad{{{1, 1}, {2, 0.5}, {3, 0.33}, {4, 0.25}, {5, 0.2}, {6, 0.16}}, 0.08, 0.8, 0.6, 0.2};
const Timbre roundBass{{{1, 1}, {2, 0.35}, {3, 0.12}}, 0.004, 0.35, 0.55, 0.05};
const Timbre pluckBass{{{1, 1}, {2, 0.5, 1.5}, {3, 0.3, 2}, {4, 0.15, 2.5}}, 0.003, 0.15, 0.4, 0.04};

// The pad gain applies to each voice, and a triad sounds six of them at once, a seventh chord
// eight. Raising it is therefore felt much more than the same step in leadGain.
const Song startMusic{
    4,
    "E5:1 G5:1 C6:1.5 B5:.5 | A5:2 E5:1 C5:1 | F5:1 A5:1 C6:1 A5:1 | G5:3 r:1 |"
    " E5:1 G5:1 C6:1 D6:1 | E6:1.5 D6:.5 B5:1 G5:1 | A5:1 C6:1 F5:1 A5:1 | G5:1 D5:1 B4:1 D5:1",
    "C:4 | Am:4 | F:4 | G:4 | C:4 | Em:4 | F:4 | G7:4",
    "r.......f...r...",
    "x.......x.o.....",
    "....x.......x...",
    "o.o.o.o.o.o.o.o.",
    bell, warmPad, roundBass,
    0.32, 0.05, 0.42, 0.5,
    0.75, 0.3,
};

// With 3 beats to the bar each pattern has 12 characters. The bass plays the root for two beats
// and the fifth for the third.
const Song levelMusic{
    3,
    "A5:2 C6:1 | F5:2 A5:1 | D6:1.5 C6:.5 Bb5:1 | G5:3 | A5:2 C6:1 | E6:2 C6:1 | D6:1 F6:1 D6:1 | C6:3 |"
    " D6:2 A5:1 | C6:2 E5:1 | F5:1 G5:1 Bb5:1 | A5:3 | Bb5:2 G5:1 | E5:2 G5:1 | F5:1.5 G5:.5 A5:1 | G5:2 r:1",
    "F:3 | Dm:3 | Bb:3 | C:3 | F:3 | Am:3 | Bb:3 | C:3 | Dm:3 | Am:3 | Bb:3 | F:3 | Gm:3 | C:3 | F:3 | C7:3",
    "r.......f...",
    "x...........",
    "....o...o...",
    "o.o.o.o.o.o.",
    flute, airyPad, roundBass,
    0.3, 0.05, 0.38, 0.35,
    1.0, 0.28,
};

// The bass runs in half beats and jumps an octave on beats 2 and 4; the hat is louder between the
// beats than on them.
const Song playMusic{
    4,
    "A5:.5 C6:.5 E6:.5 C6:.5 A5:.5 C6:.5 E6:1 | F6:.5 E6:.5 C6:.5 A5:.5 C6:1 A5:1 |"
    " G5:.5 C6:.5 E6:.5 G6:.5 E6:1 C6:1 | D6:1.5 B5:.5 G5:1 r:1 |"
    " A5:.5 C6:.5 E6:.5 C6:.5 A5:.5 C6:.5 E6:1 | F6:.5 A6:.5 F6:.5 C6:.5 A5:1 C6:1 |"
    " B5:.5 D6:.5 G6:.5 D6:.5 B5:1 D6:1 | E6:1.5 D6:.5 B5:1 G#5:1 |"
    " A5:1 C6:1 F6:1.5 E6:.5 | D6:1 B5:1 G5:1.5 A5:.5 |"
    " G5:.5 E5:.5 G5:.5 C6:.5 E6:1 D6:1 | C6:1 A5:1 E5:1.5 r:.5 |"
    " D5:.5 F5:.5 A5:.5 D6:.5 F6:1 E6:1 | E6:.5 C6:.5 A5:.5 C6:.5 E6:1 A6:1 |"
    " G#6:1 E6:1 B5:1 G#5:1 | B5:.5 G#5:.5 E5:.5 G#5:.5 B5:1 r:1",
    "Am:4 | F:4 | C:4 | G:4 | Am:4 | F:4 | G:4 | E:4 | F:4 | G:4 | C:4 | Am:4 | Dm:4 | Am:4 | E:4 | E7:4",
    "r.r.o.r.r.r.o.r.",
    "x...x...x...x...",
    "....x.......x...",
    "o.x.o.x.o.x.o.x.",
    squareLead, brightPad, pluckBass,
    0.22, 0.035, 0.4, 0.5,
    0.75, 0.22,
};

}  // namespace

Signal renderStartMusic(int samples) { return renderSong(startMusic, samples); }
Signal renderLevelMusic(int samples) { return renderSong(levelMusic, samples); }
Signal renderPlayMusic(int samples) { return renderSong(playMusic, samples); }

}  // namespace soundgen
