#pragma once

namespace game {
class Game;

// The play room's start script: after the controller's create event, it switches
// to the play music and resets the level's selection, destruction and scan state.
void rm_play_start(Game& game);

}  // namespace game
