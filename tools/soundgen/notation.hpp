#pragma once
#include <string_view>
#include <vector>

namespace soundgen {

// One symbol of a written line of music: a note name ("C#5"), a chord ("Am",
// "G7") or "r" for a rest, where it starts and how long it lasts, in beats.
struct Step {
    std::string_view symbol;
    double beat;
    double beats;
};

// Parses "SYMBOL:BEATS SYMBOL:BEATS | ..." where '|' separates bars. Every bar
// must last beatsPerBar beats, which catches a slip in the written music at
// once. Throws std::invalid_argument naming the bad token.
std::vector<Step> parseBars(std::string_view text, int beatsPerBar);

int parseNote(std::string_view name);  // MIDI number, C4 = 60

struct Chord {
    int root;  // pitch class, C = 0
    std::vector<int> intervals;  // semitones above the root
};
Chord parseChord(std::string_view symbol);  // "C", "Am", "G7", "Dm7"

}  // namespace soundgen
