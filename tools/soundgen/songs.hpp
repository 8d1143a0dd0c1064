#pragma once
#include "tools/soundgen/signal.hpp"

namespace soundgen {

// The three music tracks, each filling exactly `samples` as a seamless loop.
Signal renderStartMusic(int samples);  // bright and welcoming, C major, 8 bars of 4
Signal renderLevelMusic(int samples);  // a light waltz, F major, 16 bars of 3
Signal renderPlayMusic(int samples);   // driving and busy, A minor, 16 bars of 4

}  // namespace soundgen
