/*
 * Mixes values into the channel buffers; add is where an index past either end is wrapped or
 * dropped, while mixIn and at use the index as given.
 */
#include "tools/soundgen/signal.hpp"

#include <cmath>
#include <numbers>

namespace soundgen {

Signal::Signal(int channels, int length, bool looped)
    : data_(idx(channels), std::vector<double>(idx(length))), looped_(looped) {}

void Signal::add(int channel, int index, double value) {
    // The remainder of a negative index is negative, hence the second step: with length 100, -1
    // becomes 99.
    if (looped_) index = ((index % length()) + length()) % length();
    else if (index < 0 || index >= length()) return;
    at(channel, index) += value;
}

void Signal::addPanned(int index, double value, double pan) {
    if (channels() == 1) {
        add(0, index, value);
        return;
    }
    // Maps pan to an angle from 0 to a quarter turn, where the squares of cosine and sine sum to
    // 1. The centre gives each side about 0.707.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    add(0, index, value * std::cos(angle));
    add(1, index, value * std::sin(angle));
}

void Signal::mixIn(const Signal& other) {
    for (int c = 0; c < channels(); ++c)
        for (int i = 0; i < length(); ++i) at(c, i) += other.at(c, i);
}

}  // namespace soundgen
