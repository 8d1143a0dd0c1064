/*
 * A press starts a 3-frame count; act then raises exits, which obj_stop's step answers with the
 * room change.
 */
#include "shell/obj_exit1.hpp"

#include "common/depths.hpp"
#include "common/sprites.hpp"

namespace game {
namespace {
constexpr DelayedPress backPress{sd_exit, PressSound::last, 3};
}  // namespace

void obj_exit1::onCreate() { show(spr_exit1, depthOverlayButton); }

void obj_exit1::onPress() { press(backPress); }

void obj_exit1::act() {
    g.play = 0;
    g.puase = 0;
    g.exits = 1;
}

}  // namespace game
