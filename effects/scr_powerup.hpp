#pragma once

namespace game {

class Game;

// Sets off the blasts of a destroyed unit's power-up code at its position.
// Every instance it makes exists, with its alarm armed and its sound started, when it returns.
void scr_powerup(Game& game, int code, double x, double y);

}  // namespace game
