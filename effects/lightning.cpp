#include "effects/lightning.hpp"

#include <cassert>
#include <cmath>

#include "common/sprites.hpp"
#include "engine/motion.hpp"

namespace game {
namespace {

// In art pixels; each is multiplied by the bolt's scale.
constexpr double segmentLength = 450;     // between segment origins
constexpr double shortestPiece = 4;       // a bolt or last piece no longer than this is left to the caps
constexpr double anySegmentBelow = 50;    // a remainder under this lets segments take any image
constexpr double anyLastAbove = 400;      // a remainder over this lets the last segment take any image
constexpr double startCapScale = 0.3;

struct Bolt {
    double x1, y1;
    double ux, uy;  // one pixel along the bolt, in screen axes
    double length, dir, scale, alpha;
    double remainder;  // what the whole segments leave of the length
};

Bolt makeBolt(double x1, double y1, double x2, double y2, double scale, double alpha) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = engine::pointDistance({x1, y1}, {x2, y2});
    const double dir = engine::pointDirection({x1, y1}, {x2, y2});
    // The unit step comes from the difference itself, not from dir, so that
    // straight bolts stay exactly on their row or column.
    const double ux = length > 0 ? dx / length : 1, uy = length > 0 ? dy / length : 0;
    return {x1, y1, ux, uy, length, dir, scale, alpha, std::fmod(length, segmentLength * scale)};
}

int anyImage(engine::Random& random, const engine::SpriteInfo& sprite) {
    return static_cast<int>(random.wholeInRange(0, sprite.imageCount - 1));
}

int chosenImage(engine::Random& random) { return random.choose({0, 1, 5, 6, 8}); }

void drawCap(engine::Canvas& canvas, engine::Random& random, const engine::SpriteTable& sprites,
             engine::SpriteId cap, double x, double y, double scale, double alpha) {
    const int image = anyImage(random, sprites[cap]);
    const double angle = random.realInRange(0, 360);
    canvas.drawSprite(cap, image, x, y, scale, scale, angle, engine::white, alpha);
}

void drawSegment(engine::Canvas& canvas, engine::Random& random, const engine::SpriteTable& sprites,
                 const Bolt& bolt, double pos) {
    const int image = bolt.remainder < anySegmentBelow * bolt.scale
                          ? anyImage(random, sprites[thunderbolt_sprite])
                          : chosenImage(random);
    const double flip = random.choose({-1.0, 1.0});
    canvas.drawSprite(thunderbolt_sprite, image, bolt.x1 + pos * bolt.ux, bolt.y1 + pos * bolt.uy,
                      bolt.scale, flip * bolt.scale, bolt.dir, engine::white, bolt.alpha);
}

// The part of the image from its left edge to `reach` pixels right of the origin,
// laid as a segment with its origin on the point at `pos` would lie (never mirrored).
void drawLastSegment(engine::Canvas& canvas, engine::Random& random,
                     const engine::SpriteTable& sprites, const Bolt& bolt, double pos) {
    const engine::SpriteInfo& sprite = sprites[thunderbolt_sprite];
    const int image = bolt.remainder > anyLastAbove * bolt.scale ? anyImage(random, sprite)
                                                                 : chosenImage(random);
    const double reach = (bolt.length - pos) / bolt.scale;
    const double ox = sprite.originX * bolt.scale, oy = sprite.originY * bolt.scale;
    // From the origin back to the top-left corner: ox against the bolt, oy across it.
    const double cornerX = bolt.x1 + pos * bolt.ux - ox * bolt.ux + oy * bolt.uy;
    const double cornerY = bolt.y1 + pos * bolt.uy - ox * bolt.uy - oy * bolt.ux;
    canvas.drawSpritePart(thunderbolt_sprite, image, 0, 0, reach + sprite.originX, sprite.height,
                          cornerX, cornerY, bolt.scale, bolt.scale, bolt.dir,
                          {engine::white, engine::white, engine::white, engine::white}, bolt.alpha);
}

void drawAlongLine(engine::Canvas& canvas, engine::Random& random,
                   const engine::SpriteTable& sprites, const Bolt& bolt) {
    const double seg = segmentLength * bolt.scale;
    for (int k = 0; k * seg < bolt.length; ++k) {
        const double pos = k * seg;
        if (pos + seg <= bolt.length)
            drawSegment(canvas, random, sprites, bolt, pos);
        else if (bolt.length - pos > shortestPiece * bolt.scale)
            drawLastSegment(canvas, random, sprites, bolt, pos);
    }
}

}  // namespace

void draw_thunderbolt_effects_ext(engine::Canvas& canvas, engine::Random& random,
                                  const engine::SpriteTable& sprites, double x1, double y1,
                                  double x2, double y2, double scale, double alpha) {
    if (!(scale > 0)) return;  // written so that a NaN scale draws nothing too
    assert(sprites[thunderbolt_sprite].imageCount >= 9);  // the pick {0, 1, 5, 6, 8} needs them
    const Bolt bolt = makeBolt(x1, y1, x2, y2, scale, alpha);
    drawCap(canvas, random, sprites, thunderbolt_sprite_003, x1, y1, startCapScale * scale, alpha);
    if (bolt.length > shortestPiece * scale) drawAlongLine(canvas, random, sprites, bolt);
    const double capScale = random.realInRange(0.5, 1) * scale;
    drawCap(canvas, random, sprites, thunderbolt_sprite_003, x2, y2, capScale, alpha);
    drawCap(canvas, random, sprites, thunderbolt_sprite_002, x2, y2, capScale, alpha);
}

}  // namespace game
