#pragma once

namespace game {
class Game;

// The start room's start script, once per run: loads the saved progress, gives the
// shell's level number, counters and request flags their first values, switches
// the engine's own ads on and starts the start music.
void rm_start_start(Game& game);

}  // namespace game
