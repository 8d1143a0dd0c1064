// Falling one cell at a time, two frames a cell, and settling.
#include "board/scr_checkrow.hpp"
#include "board/unit.hpp"
#include "engine/motion.hpp"
#include "engine/world.hpp"

namespace game {

void Unit::landing() {
    if (movestep != 1 || move != 0 || y != yy) return;
    ++uv;
    g.grid[uv][uh] = unitid;
    movestep = 0;
    // Any non-zero cell below holds the unit up, a selection code included: a unit
    // that neither settled nor fell on a held unit's cell would lock the board.
    if (uv == boardSize - 1 || g.grid[uv + 1][uh] != 0) {
        powerup = scr_checkrow(g.grid, uv, uh, unitid);
        if (!anyOtherUnitFalling()) g.movestep = 0;
        movecheck = 0;
        checkon = 1;
    }
}

void Unit::fall() {
    if (g.gamestart != 1 || uv >= boardSize - 1 || g.grid[uv + 1][uh] != 0 || imageSpeed() != 0 ||
        g.moveon != 0)
        return;
    g.unit = 0;
    firt = 0;
    second = 0;
    checkon = 0;
    move = 0;
    g.movestep = 1;
    if (movestep == 0) {
        g.grid[uv][uh] = 0;
        movestep = 1;
        yy = y + 100;
    }
    y = engine::stepToward({x, y}, {x, yy}, 60).y;
}

bool Unit::anyOtherUnitFalling() const {
    bool falling = false;
    world().forEach(Unit::objectKind, [&](engine::Instance& other) {
        if (&other != this && static_cast<Unit&>(other).movestep == 1) falling = true;
    });
    return falling;
}

}  // namespace game
