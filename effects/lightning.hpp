#pragma once
#include "engine/canvas.hpp"
#include "engine/random.hpp"
#include "engine/sprite_table.hpp"

namespace game {

// Draws one lightning bolt from (x1, y1) to (x2, y2): a start cap, whole segments
// of thunderbolt_sprite 450 x scale apart along the line, a last segment cut from
// thunderbolt_sprite to reach the end point, and two end caps. Every image, flip,
// cap angle and the end caps' scale is drawn anew from `random`, so a bolt drawn
// each frame flickers. A scale of 0 or less draws nothing.
//
// The random draws always come in this order, so a fixed seed replays a bolt:
// start cap image, start cap angle; per segment its image, then its flip; the last
// segment's image; the end caps' scale; the thunderbolt_sprite_003 end cap's image
// and angle; the thunderbolt_sprite_002 end cap's image and angle.
//
// Precondition: thunderbolt_sprite has at least nine images (checked at start-up).
void draw_thunderbolt_effects_ext(engine::Canvas& canvas, engine::Random& random,
                                  const engine::SpriteTable& sprites, double x1, double y1,
                                  double x2, double y2, double scale, double alpha);

}  // namespace game
