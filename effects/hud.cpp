#include "effects/hud.hpp"

#include "common/digits.hpp"
#include "common/sprites.hpp"

namespace game {
namespace {

// Where the HUD puts one of its numbers: the anchor of its last character.
struct NumberPlace {
    engine::SpriteId digits;
    double x, y, pitch, scale;
    bool padded;  // a one-character text gets a zero in the tens place
};

constexpr NumberPlace levelPlace{spr_levelnumber, 620, 70, 40, 1, true};
constexpr NumberPlace scorePlace{spr_scorenight, 605, 125, 40, 1, false};
constexpr NumberPlace timePlace{spr_scoreday, 140, 145, 30, 0.8, true};

void drawPlain(engine::Canvas& canvas, engine::SpriteId sprite, double x, double y,
               double xscale, double yscale) {
    canvas.drawSprite(sprite, 0, x, y, xscale, yscale, 0, engine::white, 1);
}

void drawNumber(engine::Canvas& canvas, std::int64_t value, const NumberPlace& place) {
    double y = place.y;
    const int characters =
        drawDigitNumber(canvas, value, place.digits, place.x, y, place.pitch, place.scale, 0);
    // Only a single character is padded: "-5" is two characters and keeps its empty tens place.
    if (place.padded && characters == 1)
        drawPlain(canvas, place.digits, place.x - place.pitch, place.y, place.scale, place.scale);
}

}  // namespace

void drawHud(engine::Canvas& canvas, const HudValues& values) {
    // The bar stretches about its origin, from no width at sbar 0 to full width at 1.
    drawPlain(canvas, spr_scorebar, 160, 165, values.sbar, 1);
    drawPlain(canvas, spr_uibar, 50, 140, 1, 1);
    drawPlain(canvas, spr_levelfont, 460, 70, 1, 1);
    drawNumber(canvas, values.levelp, levelPlace);
    drawNumber(canvas, values.score, scorePlace);
    drawNumber(canvas, values.time, timePlace);
}

}  // namespace game
