#pragma once
#include "engine/sdl/sprite_images.hpp"

namespace game::app {

// The game's art in the order a player meets it: the start screen's at once,
// then the level select, the play room and its HUD, the effects, the overlay.
// The sprites never drawn (the units' mask, the blasts' areas) are left out.
// Play waits for all of it, so a damaged file ends the game before a board.
const engine::ArtOrder& artOrder();

}  // namespace game::app
