/*
 * A press raises play and lowers puase, then removes the button; obj_stop's step answers the
 * raised flag.
 */
#include "shell/obj_buttomplay.hpp"

#include "common/depths.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"

namespace game {

void obj_buttomplay::onCreate() { show(spr_buttomplay, depthOverlayButton); }

void obj_buttomplay::onPress() {
    audio().play(sd_buttomplay);
    g.play = 1;
    g.puase = 0;
    destroy();
}

}  // namespace game
