#pragma once
#include <filesystem>

#include "app/options.hpp"

namespace game::app {

// The game with no window and no sound, on the same headless loop as the tests:
// scripted input, and after each frame the trace and the screenshot asked for.
// Ctrl-C or SIGTERM ends it after a frame, as the frames asked for or the game's
// own end do. Throws std::runtime_error naming what could not be read or written.
int runHeadless(const Options& options, const std::filesystem::path& assets);

}  // namespace game::app
