#include "shell/obj_play.hpp"

#include "common/sprites.hpp"
#include "engine/world.hpp"

namespace game {
namespace {
constexpr DelayedPress startPress{sd_play, PressSound::first, 9};
}  // namespace

void obj_play::onCreate() { sprite = spr_play; }  // at rest: image 0, and no animation

void obj_play::onGlobalPress() { press(startPress); }

void obj_play::act() {
    destroy();
    world().gotoRoom(game.rooms.rm_level);
}

}  // namespace game
