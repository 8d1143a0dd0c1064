/*
 * Renders a song by laying its parts into two looped stereo signals. Melody and pad go into the
 * wet one, which is then echoed; bass and drums go into the dry one and are mixed in afterwards,
 * so they get no echo. Parts are placed in beats, and Layout converts those to seconds at the
 * tempo that makes the piece fill the requested samples. The chords are parsed once and drive both
 * pad and bass.
 */
#include "tools/soundgen/song.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/soundgen/drums.hpp"
#include "tools/soundgen/notation.hpp"

namespace soundgen {
namespace {

constexpr int stepsPerBeat = 4;
constexpr int padLowestRoot = 52;  // E3: chord roots fall between E3 and D#4
constexpr int bassRoot = 36;       // C2
constexpr double padDetune = 0.0025;  // a quarter of a percent each way: a slow chorus

struct Layout {
    double beat;  // seconds
    int bars;
};

// Needs at least one step, which parseBars ensures for a positive beatsPerBar.
double lastBeat(const std::vector<Step>& steps) { return steps.back().beat + steps.back().beats; }

// Relies on the steps being in time order: the last one already begun wins. In "C:4 | Am:4", beat
// 5 finds Am.
const Step& chordAt(const std::vector<Step>& chords, double beat) {
    const Step* found = &chords.front();
    for (const Step& s : chords)
        if (s.beat <= beat) found = &s;
    return *found;
}

// A bar of 4 beats takes 16 characters, a bar of 3 takes 12.
void checkPattern(std::string_view pattern, const Song& song) {
    if (static_cast<int>(pattern.size()) != song.beatsPerBar * stepsPerBeat)
        throw std::invalid_argument("pattern is not one bar long: '" + std::string(pattern) + "'");
}

void addMelody(Signal& wet, const Song& song, const Layout& at) {
    for (const Step& s : parseBars(song.melody, song.beatsPerBar)) {
        if (s.symbol == "r") continue;
        // a slight gap between notes keeps repeated notes distinct
        addTone(wet, song.lead, {s.beat * at.beat, s.beats * at.beat * 0.92, midiToHz(parseNote(s.symbol)),
                                 song.leadGain});
    }
}

void addPad(Signal& wet, const Song& song, const std::vector<Step>& chords, const Layout& at) {
    for (const Step& s : chords) {
        const Chord chord = parseChord(s.symbol);
        // Finds the lowest root at or above 52 with the chord's pitch class. 52 % 12 is 4, so E
        // stays at 52, C (0) moves up 8 to 60, and D# (3) moves up 11 to 63.
        const int root = padLowestRoot + (chord.root - padLowestRoot % 12 + 12) % 12;
        for (int interval : chord.intervals)
            for (double side : {-1.0, 1.0}) {  // two detuned voices, one each side, for width
                const double hz = midiToHz(root + interval) * (1 + side * padDetune);
                addTone(wet, song.pad, {s.beat * at.beat, s.beats * at.beat, hz, song.padGain, 0, 0.6 * side});
            }
    }
}

// Any character other than 'f' and 'o' plays the root; the caller has already skipped the rests.
int bassInterval(char step) { return step == 'f' ? 7 : step == 'o' ? 12 : 0; }

void addBass(Signal& dry, const Song& song, const std::vector<Step>& chords, const Layout& at) {
    checkPattern(song.bass, song);
    const double step = at.beat / stepsPerBeat;
    const int steps = static_cast<int>(song.bass.size());
    for (int bar = 0; bar < at.bars; ++bar)
        for (int i = 0; i < steps; ++i) {
            if (song.bass[static_cast<size_t>(i)] == '.') continue;
            int next = i + 1;  // the note holds until the next one or the bar's end
            while (next < steps && song.bass[static_cast<size_t>(next)] == '.') ++next;
            // Beats count from the start of the song so that chordAt can look them up: in 4/4,
            // step 8 of the second bar is 4 + 2 = beat 6.
            const double beat = bar * song.beatsPerBar + static_cast<double>(i) / stepsPerBeat;
            const int midi = bassRoot + parseChord(chordAt(chords, beat).symbol).root +
                             bassInterval(song.bass[static_cast<size_t>(i)]);
            // Each note sounds for 0.9 of its slot, so a root followed by seven dots fills 8
            // steps, or 2 beats, and is held for 1.8 before its release.
            addTone(dry, song.bassVoice, {beat * at.beat, (next - i) * step * 0.9, midiToHz(midi), song.bassGain});
        }
}

void addDrumLine(Signal& dry, const Song& song, const Layout& at, std::string_view pattern,
                 void (*strike)(Signal&, double, double)) {
    checkPattern(pattern, song);
    const double step = at.beat / stepsPerBeat;
    for (int bar = 0; bar < at.bars; ++bar)
        for (size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] == '.') continue;
            const double velocity = pattern[i] == 'o' ? 0.5 : 1.0;
            const double start = bar * song.beatsPerBar * at.beat + static_cast<double>(i) * step;
            strike(dry, start, song.drumGain * velocity);
        }
}

// Three repeats, each one side further and quieter; read from the unechoed
// signal and wrapped, so the echo of the last bar lands in the first.
void addEcho(Signal& wet, int delay, double gain) {
    // The copy keeps each repeat reading the original notes. Reading from wet would echo the
    // echoes already added.
    const Signal source = wet;
    double tapGain = 1;
    for (int tap = 1; tap <= 3; ++tap) {
        tapGain *= gain;
        for (int c = 0; c < wet.channels(); ++c) {
            // In stereo, repeats 1 and 3 come from the opposite channel and repeat 2 from the same
            // one. A gain of 0.3 makes them 0.3, 0.09 and 0.027 as loud as the source.
            const int from = (c + tap) % wet.channels();
            for (int i = 0; i < wet.length(); ++i) wet.add(c, i + tap * delay, tapGain * source.at(from, i));
        }
    }
}

}  // namespace

Signal renderSong(const Song& song, int samples) {
    const std::vector<Step> chords = parseBars(song.chords, song.beatsPerBar);
    const double beats = lastBeat(parseBars(song.melody, song.beatsPerBar));
    // The bar count comes from the melody, so with shorter chords the pad would stop early while
    // the bass went on with the last chord.
    if (std::abs(lastBeat(chords) - beats) > 1e-9)
        throw std::invalid_argument("melody and chords differ in length");
    // 32 beats over 16 seconds of samples make a beat of 0.5 s. The division into bars leaves no
    // remainder because parseBars has checked every bar.
    const Layout at{static_cast<double>(samples) / sampleRate / beats,
                    static_cast<int>(std::lround(beats)) / song.beatsPerBar};

    Signal wet(2, samples, true), dry(2, samples, true);
    addMelody(wet, song, at);
    addPad(wet, song, chords, at);
    // Has to follow the melody and the pad, since it repeats only what wet holds at this point.
    addEcho(wet, static_cast<int>(std::lround(song.echoBeats * at.beat * sampleRate)), song.echoGain);
    addBass(dry, song, chords, at);
    addDrumLine(dry, song, at, song.kick, addKick);
    addDrumLine(dry, song, at, song.snare, addSnare);
    addDrumLine(dry, song, at, song.hat, addHat);
    wet.mixIn(dry);
    return wet;
}

}  // namespace soundgen
