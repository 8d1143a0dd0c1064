/*
 * A press starts a 3-frame count; act then resets time and score and raises restart for obj_stop's
 * step to answer.
 */
#include "shell/obj_restart.hpp"

#include "common/depths.hpp"
#include "common/sprites.hpp"

namespace game {
namespace {
constexpr DelayedPress retryPress{sd_restart, PressSound::first, 3};
}  // namespace

void obj_restart::onCreate() { show(spr_restart, depthOverlayButton); }

void obj_restart::onPress() { press(retryPress); }

void obj_restart::act() {
    g.restart = 1;
    g.time = 99;
    g.score = 0;
    destroy();
}

}  // namespace game
