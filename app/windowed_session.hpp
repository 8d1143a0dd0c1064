#pragma once
#include <filesystem>

#include "app/options.hpp"

namespace game::app {

// The game in a window with sound. Throws std::runtime_error when no window can
// be shown, naming why, or when what the options name cannot be read or written.
int runWindowed(const Options& options, const std::filesystem::path& assets);

}  // namespace game::app
