#include <initializer_list>
#include <utility>

#include "tools/soundgen/effects.hpp"
#include "tools/soundgen/tone.hpp"

// Button blips: each button its own short figure of one timbre, so a player
// hears which was pressed; and the fanfare of a completed level.
namespace soundgen {
namespace {

const Timbre blip{{{1, 1, 1}, {2, 0.25, 1.5}, {3, 0.1, 2}}, 0.002, 0.05, 0.3, 0.03};
const Timbre brass{{{1, 1, 1},
                     {2, 0.47, 1.2},
                     {3, 0.3, 1.4},
                     {4, 0.22, 1.6},
                     {5, 0.17, 1.8},
                     {6, 0.14, 2},
                     {7, 0.12, 2.2},
                     {8, 0.1, 2.4}},
                    0.02, 0.35, 0.6, 0.15, 0.003, 5.5};
const Timbre sparkle{{{1, 1, 1}, {2, 0.4, 1.6}, {3.01, 0.2, 2.2}}, 0.002, 0.2, 0, 0.05};
const Timbre timpani{{{1, 1}, {1.5, 0.4, 1.5}, {1.98, 0.2, 2}}, 0.002, 0.3, 0, 0.05};

struct Blip {
    double start, hold;
    int midi;
    int glideToMidi = 0;
};

Signal blips(int samples, std::initializer_list<Blip> figure) {
    Signal out(1, samples, false);
    for (const Blip& b : figure)
        addTone(out, blip, {b.start, b.hold, midiToHz(b.midi), 1, b.glideToMidi ? midiToHz(b.glideToMidi) : 0});
    return out;
}

}  // namespace

Signal renderPause(int samples) { return blips(samples, {{0, 0.05, 88}, {0.07, 0.07, 83}}); }       // E6 B5
Signal renderButtomplay(int samples) { return blips(samples, {{0, 0.05, 84}, {0.07, 0.07, 91}}); }  // C6 G6
Signal renderExit(int samples) { return blips(samples, {{0, 0.06, 79}, {0.09, 0.1, 72}}); }         // G5 C5
Signal renderRestart(int samples) {
    return blips(samples, {{0, 0.035, 84}, {0.05, 0.035, 88}, {0.1, 0.08, 91}});  // C6 E6 G6
}
Signal renderMenustage(int samples) { return blips(samples, {{0, 0.1, 81, 88}}); }  // A5 up to E6
Signal renderPlay(int samples) {
    return blips(samples, {{0, 0.04, 79}, {0.06, 0.04, 86}, {0.12, 0.12, 91}});  // G5 D6 G6
}

Signal renderLevelcomplete(int samples) {
    Signal out(1, samples, false);
    constexpr std::pair<double, int> leadUp[] = {{0.0, 72}, {0.13, 76}, {0.26, 79}};  // C5 E5 G5
    for (auto [start, midi] : leadUp) addTone(out, brass, {start, 0.11, midiToHz(midi), 0.8});
    constexpr double arrival = 0.4, hold = 0.85;
    addTone(out, brass, {arrival, hold, midiToHz(84), 1});  // C6 over a C major chord
    for (int midi : {60, 64, 67}) addTone(out, brass, {arrival, hold, midiToHz(midi), 0.35});
    addTone(out, timpani, {arrival, 0.8, midiToHz(36), 0.9});
    addTone(out, sparkle, {arrival, 0.5, midiToHz(96), 0.25});
    addTone(out, sparkle, {arrival + 0.1, 0.5, midiToHz(103), 0.2});
    return out;
}

}  // namespace soundgen
