/*
 * Ties an item's life to the overlay by looking for an obj_stop at each step.
 */
#include "shell/overlay_item.hpp"

#include "engine/world.hpp"
#include "shell/obj_stop.hpp"

namespace game {

void OverlayItem::onStep() {
    if (!world().exists(obj_stop::objectKind)) destroy();
}

void OverlayItem::show(engine::SpriteId art, double atDepth) {
    sprite = art;
    depth = atDepth;
}

}  // namespace game
