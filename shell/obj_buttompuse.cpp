/*
 * A press raises puase before it creates obj_stop, whose onCreate reads that flag to add the
 * resume and quit buttons.
 */
#include "shell/obj_buttompuse.hpp"

#include "common/depths.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "shell/obj_stop.hpp"

namespace game {

void obj_buttompuse::onCreate() {
    sprite = spr_buttompuse;
    depth = depthPauseButton;
}

void obj_buttompuse::onPress() {
    audio().play(sd_pause);
    g.puase = 1;
    g.play = 0;
    create<obj_stop>(x, y);
}

}  // namespace game
