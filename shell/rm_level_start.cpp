/*
 * Resets the level select's globals, requesting the next interstitial before it may show one.
 */
#include "shell/rm_level_start.hpp"

#include "common/game.hpp"
#include "common/services.hpp"
#include "shell/music.hpp"

namespace game {

void rm_level_start(Game& game) {
    Globals& g = game.g;
    game.services.secondAds.cacheInterstitial();
    // With `level` 1 nothing is shown; 2 is the first value that shows one.
    if (g.level > 1) game.services.secondAds.showInterstitial();
    g.chooselevel = 0;
    g.draw = 1;
    musicSwitch(game, levelSelectMusic);
    g.next = 1;
}

}  // namespace game
