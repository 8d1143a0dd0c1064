#pragma once
#include <cstdint>
#include <vector>

#include "tools/soundgen/signal.hpp"

namespace soundgen {

struct Pcm {
    int channels = 1;
    std::vector<std::int16_t> samples;  // interleaved by channel
};

// Scales the signal so its loudest sample sits at `peak` of full scale, then
// rounds to 16 bits. Levels are set per sound this way, never by clipping.
Pcm toPcm(const Signal& signal, double peak);

// Brings the last `seconds` down to silence so a one-shot never ends on a click.
void fadeOut(Signal& signal, double seconds);

}  // namespace soundgen
