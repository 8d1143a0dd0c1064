#include "shell/obj_chooselevel.hpp"

#include "common/depths.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "engine/world.hpp"

namespace game {
namespace {
constexpr int lastOfferedLevel = 40;
}  // namespace

void obj_chooselevel::onCreate() {
    sprite = spr_chooselevel;
    depth = depthLevelButton;
    setImageSpeed(3);
    next = g.next;
    i = ++g.chooselevel;
    // Only the level to play next shows (and level 40 once reached); with nothing
    // completed yet, the one button of level 1.
    visible = g.level == 0 || i == g.level + 1 || i == lastOfferedLevel;
}

void obj_chooselevel::onStep() {
    if (g.next != next) destroy();
}

void obj_chooselevel::onHeld() {
    audio().play(sd_menustage);
    g.levelp = i;
    g.time = 99;
    g.score = 0;
    world().gotoRoom(game.rooms.rm_play);
    destroy();
}

void obj_chooselevel::describeFields(engine::FieldVisitor& v) {
    v.field("i", i);
    v.field("next", next);
}

}  // namespace game
