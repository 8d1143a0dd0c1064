/*
 * Runs the board through alarms and a nine-block step that pass control to each other through the
 * flags in g. Alarm 0 deals the board, alarms 1 and 2 carry the refill and alarm 4 counts the time
 * down.
 */
#include "board/obj_control.hpp"

#include "common/depths.hpp"
#include "effects/hud.hpp"

namespace game {

void obj_control::onCreate() {
    depth = depthHud;
    xx = 60;
    yy = 340;
    xxx = 60;
    i = 0;
    j = 0;
    lopcheck = -1;
    cre = 0;
    sbar = 0;
    fbar = 0;
    g.cre = 0;
    g.time = 99;
    g.numberunit = 0;
    g.vline = 0;
    g.hline = 0;
    g.nameunit = 0;
    g.gamestart = 0;
    g.unitre = 0;
    g.unitdesre = 0;
    setAlarm(0, 1);   // the deal's first cell next frame
    // The 60 frames count from creation, so the deal uses up part of the first tick.
    setAlarm(4, 60);  // the level timer's first tick
}

void obj_control::onAlarm(int alarm) {
    switch (alarm) {
        case 0: dealCell(); break;
        case 1: refillSpawn(); break;
        case 2: releaseSpawnLock(); break;
        case 3: endDecisionWait(); break;
        case 4: timerTick(); break;
        default: break;
    }
}

// Each block tests its condition on what the blocks before it left in this step.
void obj_control::onStep() {
    swapReset();
    destroyWaveEnd();
    refillTrigger();
    inputOpen();
    reshuffleDecision();
    progressValue();
    // The bonus zeroes g.time after this check, so a level won by a full bar ends in a later step,
    // with the bonus already in the score.
    levelEnd();
    timeBonus();
    redealStart();
}

// levelEnd() waits for this, so time running out in mid-cascade does not cut the cascade short.
bool obj_control::boardIdle() const {
    return g.movestep == 0 && g.moveon == 0 && g.cre == 0 && g.unitcre == 0 && g.destroyon == 0;
}

void obj_control::onDraw(engine::Canvas& canvas) {
    drawHud(canvas, {sbar, g.levelp, g.score, g.time});
}

void obj_control::describeFields(engine::FieldVisitor& v) {
    v.field("xx", xx);
    v.field("yy", yy);
    v.field("xxx", xxx);
    v.field("i", i);
    v.field("j", j);
    v.field("lopcheck", lopcheck);
    v.field("cre", cre);
    v.field("sbar", sbar);
    v.field("fbar", fbar);
}

}  // namespace game
