#include "shell/obj_restart.hpp"

#include "common/depths.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"

namespace game {
namespace {
constexpr int actDelay = 3;
}  // namespace

void obj_restart::onCreate() { show(spr_restart, depthOverlayButton); }

void obj_restart::onPress() {
    audio().play(sd_restart);
    setImageIndex(1);
    setAlarm(0, actDelay);
}

void obj_restart::onAlarm(int) {
    setImageIndex(0);
    g.restart = 1;
    g.time = 99;
    g.score = 0;
    destroy();
}

}  // namespace game
