#pragma once
#include "common/sprites.hpp"
#include "tools/artgen/frame.hpp"

namespace artgen {

// The painter of each of the game's sprites.
Painter painterOf(game::Sprite sprite);

}  // namespace artgen
