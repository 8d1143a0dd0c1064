#include "shell/obj_scoreboard.hpp"

#include <cstdint>

#include "common/depths.hpp"
#include "common/digits.hpp"
#include "common/sprites.hpp"

namespace game {
namespace {

// Each star shows when the score is strictly above target + factor x levelp. On a
// won level `levelp` already names the next level, so the factor counts one level on.
struct ResultStar {
    Sprite sprite;
    double x, y;
    std::int64_t factor;
};
constexpr ResultStar resultStars[] = {
    {spr_star1, 250, 285, 0},
    {spr_star2, 355, 255, 500},
    {spr_star3, 460, 285, 750},
};

void drawImage(engine::Canvas& canvas, engine::SpriteId sprite, double x, double y) {
    canvas.drawSprite(sprite, 0, x, y, 1, 1, 0, engine::white, 1);
}

}  // namespace

void obj_scoreboard::onCreate() { depth = depthOverlayItem; }

void obj_scoreboard::onDraw(engine::Canvas& canvas) {
    drawImage(canvas, spr_scoreboard, 360, 440);
    for (const ResultStar& star : resultStars)
        if (g.score > g.target + star.factor * g.levelp) drawImage(canvas, star.sprite, star.x, star.y);
    double digitY = 450;
    drawDigitNumber(canvas, g.score, spr_scorebig, 475, digitY, 65, 0.8, 0);
}

}  // namespace game
