// The deal (one cell per frame), the end of a destroy wave and the refill.
#include "board/obj_control.hpp"
#include "board/obj_tile.hpp"
#include "board/unit_objects.hpp"
#include "common/kinds.hpp"
#include "engine/world.hpp"

namespace game {

void obj_control::dealCell() {
    auto& random = world().random();
    g.numberunit = kindsDealt(g.levelp);
    g.nameunit = static_cast<int>(random.wholeInRange(1, g.numberunit));
    g.grid[g.vline][g.hline] = g.nameunit;
    create<obj_tile>(xx, yy);
    createUnit(game, g.nameunit, xx, yy);
    // x runs 60, 160 and so on to 660, seven cells, then the row wraps. This limit follows from
    // the spacing of 100, not from boardSize.
    if (xx < 660) {
        xx += 100;
        ++g.hline;
    } else {
        xx = 60;
        yy += 100;
        ++g.vline;
        g.hline = 0;
    }
    if (i < boardSize * boardSize - 1) {
        ++i;
        setAlarm(0, 1);
    } else {
        // Level 1 needs 1750 points, level 6 needs 3000. Setting gamestart only now keeps
        // refillTrigger() off a half-dealt board.
        g.target = 1500 + 250 * static_cast<std::int64_t>(g.levelp);
        g.gamestart = 1;
        xx = 60;
        yy = 340;
    }
    random.randomize();
}

// Clearing destroyon makes this run once per wave, and g.cre = 1 lets refillTrigger(), the next
// block, act in the same step.
void obj_control::destroyWaveEnd() {
    if (g.destroycount != 0 || g.destroyon != 1) return;
    g.destroyon = 0;
    g.playon = 0;
    g.newselect = 1;
    g.cre = 1;
}

void obj_control::refillTrigger() {
    if (g.gamestart != 1 || g.moveon != 0 || g.movestep != 0 || g.unitcre <= 0 || cre != 0 || g.cre != 1)
        return;
    g.movecheckall = 0;
    // Later empty top cells overwrite earlier ones: the rightmost column wins.
    for (int c = 0; c < boardSize; ++c) {
        if (g.grid[0][c] != 0) continue;
        // With columns 1 and 4 empty, j ends at 4 and xxx at 460. The columns share alarm 1, so
        // one unit comes per trigger and column 1 waits for a later one.
        xxx = 60 + 100 * c;
        j = c;
        cre = 1;
        g.cre = 1;
        setAlarm(1, 3);
    }
}

void obj_control::refillSpawn() {
    auto& random = world().random();
    random.randomize();
    g.nameunit = static_cast<int>(random.wholeInRange(1, g.numberunit));
    g.vline = 0;
    g.hline = j;
    g.grid[0][j] = g.nameunit;
    createUnit(game, g.nameunit, xxx, 340);
    --g.unitcre;
    if (g.unitcre <= 0) {  // the refill end: a new scan cycle begins
        g.cre = 0;
        g.unitcheckmove = 0;
        g.countmove = 0;
        ++g.loopcheckmove;
        g.movecheckall = 0;
    }
    // cre stays 1 until this alarm fires, which holds refillTrigger() back for 3 more frames.
    setAlarm(2, 3);
}

void obj_control::releaseSpawnLock() { cre = 0; }

}  // namespace game
