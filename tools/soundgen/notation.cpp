/*
 * Turns written music into numbers. A line is cut at spaces and newlines, each token is split at
 * its colon into symbol and length, and a running sum of the lengths gives every step its start.
 * The symbols stay undecoded views into the caller's text, so that text must outlive the steps;
 * parseNote and parseChord decode them later. Errors go through one helper that throws with the
 * offending token.
 */
#include "tools/soundgen/notation.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

[[noreturn]] void bad(std::string_view what, std::string_view token) {
    throw std::invalid_argument(std::string(what) + ": '" + std::string(token) + "'");
}

std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\n') {
            ++i;
            continue;
        }
        const size_t end = std::min(text.find_first_of(" \n", i), text.size());
        out.push_back(text.substr(i, end - i));
        i = end;
    }
    return out;
}

// The number has to use up the whole text, so "1x" is refused just like an empty, zero or negative
// length. Both "1.5" and ".5" are read.
double parseBeats(std::string_view token, std::string_view text) {
    double beats = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), beats);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || beats <= 0)
        bad("bad length", token);
    return beats;
}

void checkBar(double length, int beatsPerBar, std::string_view token) {
    // Lengths such as 0.1 have no exact binary form, so the sum of a bar is compared with a small
    // tolerance instead of for equality.
    if (std::abs(length - beatsPerBar) > 1e-9) bad("bar does not add up, ending at", token);
}

// Semitones of a note letter above C, with its sharp or flat; the rest of the
// name is left in `name`.
int pitchClass(std::string_view& name, std::string_view whole) {
    static constexpr int letters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') bad("bad note name", whole);
    int pc = letters[name[0] - 'A'];
    name.remove_prefix(1);
    if (name.starts_with('#') || name.starts_with('b')) {
        pc += name[0] == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    // Keeps the result within 0 to 11: a flat on C gives -1 and wraps to 11, a sharp on B gives 12
    // and wraps to 0.
    return (pc + 12) % 12;
}

}  // namespace

std::vector<Step> parseBars(std::string_view text, int beatsPerBar) {
    std::vector<Step> steps;
    double beat = 0, barStart = 0;
    std::string_view last = text;
    for (std::string_view token : tokens(text)) {
        last = token;
        if (token == "|") {
            checkBar(beat - barStart, beatsPerBar, token);
            barStart = beat;
            continue;
        }
        const size_t colon = token.find(':');
        if (colon == std::string_view::npos) bad("missing ':length'", token);
        const double beats = parseBeats(token, token.substr(colon + 1));
        steps.push_back({token.substr(0, colon), beat, beats});
        beat += beats;
    }
    // The last bar has no '|' after it, so it is checked here. For a positive beatsPerBar this
    // also refuses empty text and a trailing '|', since both leave a bar of 0 beats; a returned
    // list therefore has at least one step.
    checkBar(beat - barStart, beatsPerBar, last);
    return steps;
}

int parseNote(std::string_view name) {
    std::string_view rest = name;
    const int pc = pitchClass(rest, name);
    int octave = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
    if (rest.empty() || error != std::errc() || end != rest.data() + rest.size()) bad("bad octave", name);
    // C4 gives 12 * 5 + 0 = 60 and A4 gives 12 * 5 + 9 = 69.
    return 12 * (octave + 1) + pc;
}

// What follows the root must match one of the four qualities exactly. "Dm7" leaves "m7" after root
// 2, so its notes are D, F, A and C. A rest "r" is not a chord and throws.
Chord parseChord(std::string_view symbol) {
    std::string_view quality = symbol;
    const int root = pitchClass(quality, symbol);
    if (quality == "") return {root, {0, 4, 7}};
    if (quality == "m") return {root, {0, 3, 7}};
    if (quality == "7") return {root, {0, 4, 7, 10}};
    if (quality == "m7") return {root, {0, 3, 7, 10}};
    bad("unknown chord", symbol);
}

}  // namespace soundgen
