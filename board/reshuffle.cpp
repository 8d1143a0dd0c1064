// The no-move decision, its 15-frame wait and the re-deal after a reshuffle.
#include "board/obj_control.hpp"

namespace game {

void obj_control::reshuffleDecision() {
    constexpr int cells = boardSize * boardSize;
    // lopcheck records the cycle already handled, so another call in the same cycle does not
    // restart the 15-frame wait; the second branch needs that same match.
    if (g.movecheckall == 0 && g.cre == 0 && g.unitcheckmove == cells && lopcheck != g.loopcheckmove) {
        lopcheck = g.loopcheckmove;
        setAlarm(3, 15);
    } else if (lopcheck == g.loopcheckmove && g.movecheckall == 1 && g.countmove == 0 &&
               g.unitcheckmove == cells && g.gamestart == 1 && boardIdle()) {
        g.gamestart = 0;
        g.movecheckall = 0;
        g.unitre = 1;
        g.playon = 0;
        // Makes resting units write their unitid back into their cells.
        g.newselect = 1;
    }
}

void obj_control::endDecisionWait() { g.movecheckall = 1; }

void obj_control::redealStart() {
    if (g.unitre != 1 || g.unitdesre != boardSize * boardSize) return;
    i = 0;
    g.vline = 0;
    g.hline = 0;
    g.unitre = 0;
    g.unitdesre = 0;
    g.unitcheckmove = 0;
    g.countmove = 0;
    // The new number differs from lopcheck and from each unit's icheck, which lets scanning begin
    // again.
    ++g.loopcheckmove;
    setAlarm(0, 15);
}

}  // namespace game
