// The swap: the two selected units slide toward each other's cell, the first
// one stops half-way for its swap check, then both go on or back.
#include "scan/line_rule.hpp"
#include "board/scr_checkrow.hpp"
#include "board/unit.hpp"

namespace game {
namespace {

enum class Toward { Right, Left, Below, Above };

// x is compared first, so y decides only when both x values are equal; the selected units share a
// row or a column, so one axis is enough.
Toward directionOf(double targetX, double targetY, double fromX, double fromY) {
    if (targetX > fromX) return Toward::Right;
    if (targetX < fromX) return Toward::Left;
    if (targetY > fromY) return Toward::Below;
    return Toward::Above;
}

}  // namespace

void Unit::firstSwapMove() {
    if (firt != 1 || g.moveon != 1 || movestep != 0) return;
    unit = g.unit;
    uvn = g.unit_v_line[2];
    uhn = g.unit_h_line[2];
    g.playon = 0;
    const Toward toward = directionOf(g.unit_x[2], g.unit_y[2], xb, yb);
    bool shortOfHalfWay = false, onHalfWay = false;
    switch (toward) {
        // Half-way is 50 px from the start: from xb 200, five steps of 10 reach 250 exactly, so
        // the equality test can hold.
        case Toward::Right: shortOfHalfWay = x < xb + 50; onHalfWay = x == xb + 50; break;
        case Toward::Left: shortOfHalfWay = x > xb - 50; onHalfWay = x == xb - 50; break;
        case Toward::Below: shortOfHalfWay = y < yb + 50; onHalfWay = y == yb + 50; break;
        case Toward::Above: shortOfHalfWay = y > yb - 50; onHalfWay = y == yb - 50; break;
    }
    if (shortOfHalfWay && g.checkre == 0) {
        xm = g.unit_x[2];
        ym = g.unit_y[2];
        stepTo(xm, ym);
    } else if (onHalfWay && g.checkre == 0) {
        g.checkre = 1;
        setAlarm(0, 1);  // the swap check, before next frame's moves
    } else if (g.checkre == 1 && g.reon == 1) {
        // The swap is refused, so the unit's own starting point becomes the target.
        xm = xb;
        ym = yb;
        stepTo(xm, ym);
    } else if (g.checkre == 1 && g.reon == 0) {
        // xm and ym still hold the partner's cell from the first half of the slide.
        stepTo(xm, ym);
    }
}

void Unit::secondSwapMove() {
    if (second != 1 || move != 1 || movestep != 0) return;
    if (g.checkre == 0) {
        // unit was copied from g.unit before that rose to 2, so the index is 1: the first unit's
        // point.
        stepTo(g.unit_x[static_cast<size_t>(unit)], g.unit_y[static_cast<size_t>(unit)]);
    } else if (g.reon == 1) {
        xm = xb;
        ym = yb;
        stepTo(xm, ym);
    } else {
        xm = g.unit_x[1];
        ym = g.unit_y[1];
        stepTo(xm, ym);
    }
}

void Unit::swapArrival() {
    const bool onTarget = x == xm && y == ym;
    if (g.moveon == 1 && firt == 1 && onTarget) {
        // An accepted swap takes over the new cell here. A refused one keeps uv and uh, so the
        // write below puts the kind back over the selection code in the old cell.
        if (g.reon == 0) {
            powerup = scr_checkrow(g.grid, uvn, uhn, unitid);
            uv = uvn;
            uh = uhn;
        }
        g.select = 0;
        g.grid[uv][uh] = unitid;
        firt = 0;
        move = 0;
        // The second unit can still finish after this, because its slide and arrival depend on its
        // own move flag.
        g.moveon = 0;
        g.unit = 0;
        g.p1 = 1;
    } else if (move == 1 && second == 1 && onTarget) {
        if (g.reon == 0) {
            powerup = scr_checkrow(g.grid, uvn, uhn, unitid);
            uv = uvn;
            uh = uhn;
        }
        g.grid[uv][uh] = unitid;
        second = 0;
        move = 0;
        g.p2 = 1;
    }
}

// Both cells still hold -1 and -2 here, so a line that needs the partner's cell never counts.
void Unit::swapCheck() {
    // Tests this unit's kind at the partner's cell and the partner's kind, p2id, at this one. One
    // line on either side accepts the swap; otherwise reon stays 1 and both return.
    if (linePairs(g.grid, uvn, uhn, unitid) > 0 || linePairs(g.grid, uv, uh, g.p2id) > 0) g.reon = 0;
}

}  // namespace game
