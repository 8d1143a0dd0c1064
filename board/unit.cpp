/*
 * Carries a unit from creation through its steps and alarms. Creation copies the kind and cell
 * from the shared state, each step runs ten sections in a fixed order, and the alarms run checks
 * that those sections arm.
 */
#include "board/unit.hpp"

#include "common/depths.hpp"
#include "engine/motion.hpp"
#include "engine/world.hpp"

namespace game {

void Unit::onCreate() {
    // nameunit, vline and hline must describe this unit before it is created, as the next creation
    // may overwrite them.
    unitid = g.nameunit;
    uv = g.vline;
    uh = g.hline;
    spr = info_.vanishNumber;
    sprite = info_.resting;
    maskSprite = spr_unitmask;
    depth = depthUnit;
    setImageSpeed(0);
}

void Unit::onStep() {
    reshuffleDissolve();
    firstSwapMove();
    secondSwapMove();
    // Runs after both slides, so a unit reaching its target settles in the same step. Likewise
    // landing precedes fall, so a unit with an empty cell below continues without a pause.
    swapArrival();
    landing();
    fall();
    matchMarking();
    scanArming();
    selectionReset();
    cycleNotice();
}

void Unit::onAlarm(int alarm) {
    if (alarm == 0) swapCheck();
    if (alarm == 1) moveScan();
}

void Unit::stepTo(double targetX, double targetY) {
    const engine::Point to = engine::stepToward({x, y}, {targetX, targetY}, 10);
    x = to.x;
    y = to.y;
}

engine::SpriteId Unit::vanishSprite() const { return world().sprites().byNumber(spr).value(); }

void Unit::describeFields(engine::FieldVisitor& v) {
    v.field("unitid", unitid);
    v.field("uv", uv);
    v.field("uh", uh);
    v.field("powerup", powerup);
    v.field("ides", ides);
    v.field("destroy", destroy);
    v.field("checkon", checkon);
    v.field("movestep", movestep);
    v.field("yy", yy);
    v.field("firt", firt);
    v.field("second", second);
    v.field("move", move);
    v.field("unit", unit);
    v.field("uvn", uvn);
    v.field("uhn", uhn);
    v.field("xb", xb);
    v.field("yb", yb);
    v.field("xm", xm);
    v.field("ym", ym);
    v.field("movecheck", movecheck);
    v.field("icheck", icheck);
    v.field("movedai", movedai);
    v.field("checkok", checkok);
    v.field("ims", ims);
    v.field("spr", spr);
    v.field("uvcm", uvcm);
    v.field("uhcm", uhcm);
}

}  // namespace game
