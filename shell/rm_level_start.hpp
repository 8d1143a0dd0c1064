#pragma once

namespace game {
class Game;

// The level select's start script, at every entry: the second ad service's
// interstitial (shown once two levels are completed), the level-select music,
// and page 1.
void rm_level_start(Game& game);

}  // namespace game
