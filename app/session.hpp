#pragma once
#include "app/options.hpp"

namespace game::app {

// Runs the game as the options ask: in a window with sound, or headless with
// scripted input, screenshots and a trace. Returns the process's exit code.
int runGame(const Options& options);

}  // namespace game::app
