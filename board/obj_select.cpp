/*
 * The first marker animates and clicks as it appears, the second is still and silent; each
 * destroys itself once p1 and p2 are both 1.
 */
#include "board/obj_select.hpp"

#include "common/depths.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "engine/world.hpp"

namespace game {

void SelectionMarker::onStep() {
    if (g.p1 == 1 && g.p2 == 1) destroy();
}

void obj_select::onCreate() {
    sprite = spr_select;
    depth = depthMarker;
    setImageSpeed(0.3);
    audio().play(sd_click);
}

void obj_select2::onCreate() {
    sprite = spr_select2;
    depth = depthMarker;
    setImageSpeed(0);
}

}  // namespace game
