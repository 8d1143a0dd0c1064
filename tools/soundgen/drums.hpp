#pragma once
#include "tools/soundgen/signal.hpp"

namespace soundgen {

// The beat's three voices, each struck at `start` seconds.
void addKick(Signal& out, double start, double gain);
void addSnare(Signal& out, double start, double gain);
void addHat(Signal& out, double start, double gain);

}  // namespace soundgen
