#include "shell/obj_play.hpp"

#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "engine/world.hpp"

namespace game {
namespace {
constexpr int leaveDelay = 9;
}  // namespace

void obj_play::onCreate() { sprite = spr_play; }  // at rest: image 0, and no animation

void obj_play::onGlobalPress() {
    audio().play(sd_play);
    setImageIndex(1);
    setAlarm(0, leaveDelay);  // every touch starts the count again
}

void obj_play::onAlarm(int) {
    setImageIndex(0);
    destroy();
    world().gotoRoom(game.rooms.rm_level);
}

}  // namespace game
