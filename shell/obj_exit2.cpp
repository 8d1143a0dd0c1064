/*
 * A press plays the exit sound and ends the game through the world directly, not through
 * obj_stop's flags.
 */
#include "shell/obj_exit2.hpp"

#include "common/depths.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "engine/world.hpp"

namespace game {

void obj_exit2::onCreate() { show(spr_exit2, depthOverlayButton); }

void obj_exit2::onPress() {
    audio().play(sd_exit);
    world().endGame();
}

}  // namespace game
