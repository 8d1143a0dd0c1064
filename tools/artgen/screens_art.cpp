/*
 * Paints the start screen, its play button and the backdrop of the play room. Both screens are
 * built from the back forward: a gradient, soft decoration, then the parts that must stay
 * readable. The title, HUD and board have fixed coordinates for a page 720 px wide, while the
 * backgrounds follow the frame's size, so a page of another size needs those numbers changed as
 * well.
 */
#include <numbers>

#include "tools/artgen/backdrop.hpp"
#include "tools/artgen/buttons.hpp"
#include "tools/artgen/painters.hpp"
#include "tools/artgen/shapes.hpp"
#include "tools/artgen/text.hpp"
#include "tools/artgen/unit_shapes.hpp"

namespace artgen {
namespace {

// A gem drifting in the start screen's sky.
struct FloatingGem {
    game::Kind kind;
    // The tilt is in degrees, and a positive one turns the gem clockwise.
    double x, y, scale, tilt;
};
// Kept clear of the title (y 230..640) and of the play button at (360, 900).
constexpr FloatingGem floatingGems[] = {
    {game::kindGreen, 95, 120, 0.75, -12},   {game::kindPurple, 625, 150, 0.85, 10},
    {game::kindOrange, 360, 110, 0.6, 8},    {game::kindBlue, 110, 740, 0.8, -8},
    {game::kindRed, 615, 720, 0.85, 12},     {game::kindYellow, 85, 1060, 0.7, 6},
    {game::kindFire, 635, 1080, 0.8, -10},   {game::kindGreen, 250, 1150, 0.6, 14},
    {game::kindPurple, 470, 1160, 0.65, -6},
};
constexpr game::Kind titleGems[] = {game::kindGreen, game::kindYellow, game::kindPurple};

constexpr TextStyle titleStyle{{1, 0.98, 0.65}, {1, 0.58, 0.08}, {0.30, 0.06, 0.35}, 7, 8};
constexpr Colour boardFrameGold{1.00, 0.78, 0.30};

void paintTiltedGem(cairo_t* cr, const FloatingGem& gem) {
    cairo_save(cr);
    // Moving the origin to the gem before turning makes it turn on its own spot; the other way
    // round it would swing about the page's corner. The saved state keeps this turn from reaching
    // the next gem.
    cairo_translate(cr, gem.x, gem.y);
    cairo_rotate(cr, gem.tilt * std::numbers::pi / 180);
    paintGem(cr, gem.kind, 0, 0, gem.scale);
    cairo_restore(cr);
}

void paintTitle(cairo_t* cr) {
    drawText(cr, "MATCH", 360, 330, 140, titleStyle);
    drawText(cr, "THREE", 360, 475, 140, titleStyle);
    // The gems stand at x 250, 360 and 470, centred on the same x as the two words.
    for (int i = 0; i < 3; ++i)
        paintGem(cr, titleGems[i], 250 + 110.0 * i, 590, 0.95);
}

// The HUD's card across the top, with the trough the progress bar fills. The
// name stands between the top corners, either of which may hold the pause button.
void paintHudArea(cairo_t* cr) {
    cairo_new_path(cr);
    roundedRect(cr, 16, 14, 688, 200, 28);
    setColour(cr, {0, 0, 0.05, 0.3});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    setColour(cr, withAlpha(boardFrameGold, 0.35));
    cairo_stroke(cr);
    drawText(cr, "MATCH THREE", 250, 70, 30,
             {{1, 0.97, 0.7}, {1, 0.65, 0.15}, {0.3, 0.08, 0.35}, 3, 2});
    // A radius of 14 is half the height, so the ends are half circles. The trough spans x 160 to
    // 560 with its middle at y 165, and the progress bar has to be drawn to match.
    roundedRect(cr, 160, 151, 400, 28, 14);
    fillVertical(cr, 151, 179, {0.03, 0.01, 0.10}, {0.12, 0.07, 0.25});
    // fillVertical keeps the path, so the trough is dropped here before another shape can join it.
    cairo_new_path(cr);
}

// The board's frame around the 7x7 cells at x 10..710, y 290..990.
void paintBoardFrame(cairo_t* cr) {
    cairo_new_path(cr);
    // The path runs 7 px outside the cells, so the 5 px stroke, reaching 2.5 px inward, stays
    // clear of them.
    roundedRect(cr, 3, 283, 714, 714, 22);
    dropShadow(cr, 6, 0.45);
    fillVertical(cr, 283, 997, {0.10, 0.07, 0.26}, {0.05, 0.03, 0.15});
    cairo_set_line_width(cr, 5);
    setColour(cr, boardFrameGold);
    cairo_stroke(cr);
    roundedRect(cr, 9, 289, 702, 702, 16);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, withAlpha(boardFrameGold, 0.5));
    cairo_stroke(cr);
}

}  // namespace

void paintStartButton(cairo_t* cr, const Frame& frame) {
    paintPillButton(cr, frame, buttonGreen, Icon::Play, "PLAY", frame.image == 1);
}

void paintStartScreen(cairo_t* cr, const Frame& frame) {
    paintVertical(cr, frame.width, frame.height, {0.22, 0.10, 0.50}, {0.90, 0.32, 0.50});
    paintSunburst(cr, 360, 420, 28, {1, 1, 1, 0.05});
    paintBokeh(cr, 0x57A27u, frame.width, frame.height, 50, {1, 0.85, 0.95, 0.2});
    for (const FloatingGem& gem : floatingGems)
        paintTiltedGem(cr, gem);
    paintTitle(cr);
}

void paintPlayRoom(cairo_t* cr, const Frame& frame) {
    paintVertical(cr, frame.width, frame.height, {0.18, 0.10, 0.40}, {0.05, 0.03, 0.14});
    paintBokeh(cr, 0x9A1u, frame.width, frame.height, 40, {0.7, 0.6, 1, 0.15});
    paintHudArea(cr);
    paintBoardFrame(cr);
    paintBannerBand(cr, frame.width, frame.height);
}

}  // namespace artgen
