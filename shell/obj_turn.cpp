/*
 * Shows the previous-page button and, on a press, moves `next` one page back, stopping at 1.
 */
#include "shell/obj_turn.hpp"

#include "common/depths.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"

namespace game {

void obj_turn::onCreate() {
    sprite = spr_turn;
    depth = depthLevelButton;
}

void obj_turn::onPress() {
    if (g.next > 1) --g.next;
    audio().play(sd_buttomplay);
}

}  // namespace game
