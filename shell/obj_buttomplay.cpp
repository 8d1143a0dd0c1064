#include "shell/obj_buttomplay.hpp"

#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "shell/shell_depths.hpp"

namespace game {

void obj_buttomplay::onCreate() { show(spr_buttomplay, depthOverlayButton); }

void obj_buttomplay::onPress() {
    audio().play(sd_buttomplay);
    g.play = 1;
    g.puase = 0;
    destroy();
}

}  // namespace game
