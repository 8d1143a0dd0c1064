#include "shell/rm_start_start.hpp"

#include "common/game.hpp"
#include "common/services.hpp"
#include "shell/music.hpp"
#include "shell/saved_progress.hpp"

namespace game {

void rm_start_start(Game& game) {
    Globals& g = game.g;
    progressLoad(game);
    g.levelp = 0;
    g.chooselevel = 0;
    g.puase = 0;
    g.play = 0;
    g.restart = 0;
    g.exits = 0;
    g.target = 1500;  // nothing reads it before a level's deal sets it
    game.services.engineAds.enable(100, 1200, 0);
    musicStart(game);
}

}  // namespace game
