/*
 * Starts the room's music, requests an interstitial and returns the shared play state to its
 * starting values.
 */
#include "board/rm_play_start.hpp"

#include "common/game.hpp"
#include "common/services.hpp"

namespace game {

void rm_play_start(Game& game) {
    Globals& g = game.g;
    game.shell.playRoomMusic(game);
    game.services.secondAds.cacheInterstitial();
    g.select = 0;
    g.newselect = 0;
    g.unit = 0;
    g.moveon = 0;
    // With 1 a swap slides back; only a swap check that finds a line sets 0.
    g.reon = 1;
    g.checkre = 0;
    g.p1 = 0;
    g.p2 = 0;
    g.p2id = 0;
    g.destroycount = 0;
    g.destroyon = 0;
    g.movestep = 0;
    g.unitcre = 0;
    g.playon = 0;
    g.countmove = 0;
    g.unitcheckmove = 0;
    g.loopcheckmove = 0;
    g.movecheckall = 0;
    g.target = 0;  // nothing reads it before the deal's end sets it
    g.score = 0;
}

}  // namespace game
