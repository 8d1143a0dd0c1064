#include "shell/obj_exit1.hpp"

#include "common/depths.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"

namespace game {
namespace {
constexpr int actDelay = 3;
}  // namespace

void obj_exit1::onCreate() { show(spr_exit1, depthOverlayButton); }

void obj_exit1::onPress() {
    setImageIndex(1);
    setAlarm(0, actDelay);
    audio().play(sd_exit);
}

void obj_exit1::onAlarm(int) {
    setImageIndex(0);
    g.play = 0;
    g.puase = 0;
    g.exits = 1;
}

}  // namespace game
