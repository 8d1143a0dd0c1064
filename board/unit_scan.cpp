// A unit's part in the scan cycle: arming its move scan, the scan itself, and
// noticing that a new cycle has begun.
#include "board/unit.hpp"
#include "scan/move_scan.hpp"

namespace game {

void Unit::scanArming() {
    if (movecheck != 1 || g.gamestart != 1 || g.cre != 0) return;
    movecheck = 0;
    icheck = g.loopcheckmove;
    setAlarm(1, 3);
}

void Unit::moveScan() {
    const bool guardHolds = g.gamestart == 1 && g.moveon == 0 && move == 0 && movestep == 0 &&
                            unitid > 0 && checkon == 1 && destroy == 0 && g.cre == 0 &&
                            g.unitcre <= 0 && movedai == 0;
    const MoveScanResult result = scanMoves(g.grid, uv, uh, unitid, guardHolds);
    g.countmove += result.hits;
    if (result.hits > 0) movedai = 1;
    if (result.lastTarget) {
        uvcm = result.lastTarget->row;
        uhcm = result.lastTarget->column;
    }
    ++g.unitcheckmove;
    checkok = 1;
}

void Unit::cycleNotice() {
    if (g.loopcheckmove == icheck || movecheck != 0 || g.movecheckall != 0) return;
    movecheck = 1;
    movedai = 0;
    checkok = 0;
}

}  // namespace game
