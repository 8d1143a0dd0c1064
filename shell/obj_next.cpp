/*
 * A press raises next up to 2; the page shown notices the change in its own step.
 */
#include "shell/obj_next.hpp"

#include "common/depths.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"

namespace game {

void obj_next::onCreate() {
    sprite = spr_next;
    depth = depthLevelButton;
}

void obj_next::onPress() {
    if (g.next < 2) ++g.next;
    audio().play(sd_buttomplay);
}

}  // namespace game
