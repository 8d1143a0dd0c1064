/*
 * Pairs an unseen blast area with a visible effect that ends separately: the column and row blasts
 * create their lightning, while the bomb animation creates its blast.
 */
#include "effects/blasts.hpp"

#include "common/depths.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "effects/lightning.hpp"
#include "engine/world.hpp"

namespace game {
namespace {
constexpr int blastFrames = 6;
constexpr int lightningFrames = 15;
constexpr double boltScale = 1.5;
}  // namespace

void Blast::arm(int areaSprite) {
    sprite = areaSprite;
    visible = false;
    setAlarm(0, blastFrames);
}

void obj_desvline::onCreate() {
    create<obj_effectvline>(x, y);
    arm(spr_desvline);
}

void obj_deshline::onCreate() {
    create<obj_effecthline>(x, y);
    arm(spr_deshline);
}

void obj_bomb9::onCreate() { arm(spr_bomb9); }

void obj_effectbomb::onCreate() {
    sprite = spr_bomb;
    depth = depthBombAnimation;
    audio().play(sd_bombeffect);
    // Eight images at 0.2 a frame show for 40 frames, long outlasting the six-frame blast made
    // below.
    setImageSpeed(0.2);
    create<obj_bomb9>(x, y);
}

void Lightning::start() {
    depth = depthLightning;
    audio().play(sd_thunderhit);
    setAlarm(0, lightningFrames);
}

void obj_effectvline::onDraw(engine::Canvas& canvas) {
    draw_thunderbolt_effects_ext(canvas, world().random(), world().sprites(), x, 320, x, 940, boltScale, 1);
}

void obj_effecthline::onDraw(engine::Canvas& canvas) {
    // These 680 px fit one whole 675 px segment (450 x 1.5); the 5 px left over fall to the end
    // caps.
    draw_thunderbolt_effects_ext(canvas, world().random(), world().sprites(), 20, y, 700, y, boltScale, 1);
}

}  // namespace game
