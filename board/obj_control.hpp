#pragma once
#include "common/game_object.hpp"

namespace game {

// The board controller: deals the board, refills it, opens input, judges each
// scan cycle, runs the level timer and the progress bar, and ends the level.
// It is placed first in the play room, so it takes every pass before the units.
class obj_control final : public Object<obj_control> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_control"};
    using Object::Object;

    void onCreate() override;
    void onAlarm(int alarm) override;
    void onStep() override;
    void onDraw(engine::Canvas& canvas) override;
    void describeFields(engine::FieldVisitor& visitor) override;

    double xx = 60, yy = 340, xxx = 60;
    int i = 0, j = 0, lopcheck = -1;
    int cre = 0;  // its own spawn lock, not the global refill flag
    double sbar = 0, fbar = 0;

private:
    // alarms
    void dealCell();         // 0
    void refillSpawn();      // 1
    void releaseSpawnLock(); // 2
    void endDecisionWait();  // 3
    void timerTick();        // 4
    // the nine blocks of the step, in order
    void swapReset();
    void destroyWaveEnd();
    void refillTrigger();
    void inputOpen();
    void reshuffleDecision();
    void progressValue();
    void levelEnd();
    void timeBonus();
    void redealStart();

    bool boardIdle() const;
};

}  // namespace game
