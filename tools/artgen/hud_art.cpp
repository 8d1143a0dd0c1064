/*
 * Paints the parts of the HUD: the score bar's fill, the panel over it, the level caption and the
 * pause button. The panel is built in layers, with a window cut through the strip before the time
 * box, hourglass and star go on top. Positions on it are screen coordinates less the panel's
 * corner, so moving something on the screen means changing the numbers here too.
 */
#include "tools/artgen/buttons.hpp"
#include "tools/artgen/painters.hpp"
#include "tools/artgen/shapes.hpp"
#include "tools/artgen/text.hpp"

namespace artgen {
namespace {

// spr_uibar is drawn at (50, 140) with its origin 24 px down its left edge; these
// are the screen places the HUD puts the bar and the time at, in panel pixels.
constexpr double panelLeft = 50, panelTop = 140 - 24;
// In panel pixels the window spans x 110 to 510 and y 35 to 63, so it is 400 x 28.
constexpr double barLeft = 160 - panelLeft, barRight = 560 - panelLeft;
constexpr double barTop = 151 - panelTop, barBottom = 179 - panelTop;
constexpr double timeLeft = 91 - panelLeft, timeRight = 157 - panelLeft;
constexpr double timeTop = 117 - panelTop, timeBottom = 173 - panelTop;

constexpr Colour gold{1.00, 0.80, 0.30};
constexpr Colour panelTopColour{0.45, 0.30, 0.78}, panelBottomColour{0.22, 0.11, 0.48};

// Only adds to the current path, so callers clear it first. The radius of 14 is half the height,
// which makes the ends semicircles.
void barWindowPath(cairo_t* cr) {
    roundedRect(cr, barLeft, barTop, barRight - barLeft, barBottom - barTop, 14);
}

void paintStrip(cairo_t* cr) {
    cairo_new_path(cr);
    roundedRect(cr, 4, 24, 552, 50, 25);
    dropShadow(cr, 3, 0.3);
    fillVertical(cr, 24, 74, panelTopColour, panelBottomColour);
    cairo_set_line_width(cr, 3);
    setColour(cr, gold);
    cairo_stroke_preserve(cr);
    gloss(cr, 24, 50, 0.25);
    cairo_new_path(cr);
}

// The bar shows through a hole; the empty trough is part of the room's backdrop.
void cutBarWindow(cairo_t* cr) {
    cairo_save(cr);
    // CLEAR wipes the covered pixels to transparent whatever the source colour. The restore brings
    // the normal operator back; without it the gloss and rim would erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr);
    barWindowPath(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // The fill used up the path, so it is laid again. Gloss and rim land over the hole and
    // therefore shade the bar that shows through it.
    barWindowPath(cr);
    gloss(cr, barTop, (barTop + barBottom) / 2, 0.35);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, {0.10, 0.04, 0.25});
    cairo_stroke(cr);
}

// The box spans x 41 to 107 and y 1 to 57. It rises above the strip and stops 3 px short of the
// bar window, so widening either one makes them collide.
void paintTimeBox(cairo_t* cr) {
    cairo_new_path(cr);
    roundedRect(cr, timeLeft, timeTop, timeRight - timeLeft, timeBottom - timeTop, 16);
    dropShadow(cr, 3, 0.3);
    fillVertical(cr, timeTop, timeBottom, {0.16, 0.08, 0.36}, {0.08, 0.03, 0.20});
    cairo_set_line_width(cr, 3);
    setColour(cr, gold);
    cairo_stroke(cr);
}

void paintHourglass(cairo_t* cr, double cx, double cy) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 8, cy - 13);
    cairo_line_to(cr, cx + 8, cy - 13);
    // The outline passes a neck 3 px wide on its way down and again on its way up, so it never
    // crosses itself.
    cairo_line_to(cr, cx + 1.5, cy);
    cairo_line_to(cr, cx + 8, cy + 13);
    cairo_line_to(cr, cx - 8, cy + 13);
    cairo_line_to(cr, cx - 1.5, cy);
    cairo_close_path(cr);
    setColour(cr, {0.85, 0.92, 1.0, 0.9});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    setColour(cr, gold);
    cairo_stroke(cr);
}

void paintGoalStar(cairo_t* cr, double cx, double cy) {
    cairo_new_path(cr);
    starPath(cr, cx, cy, 15, 6.5, 0);
    fillVertical(cr, cy - 15, cy + 15, {1, 0.95, 0.5}, {1, 0.6, 0.05});
    cairo_set_line_width(cr, 1.5);
    setColour(cr, {0.45, 0.2, 0.02});
    cairo_stroke(cr);
}

}  // namespace

void paintScoreBar(cairo_t* cr, const Frame& frame) {
    cairo_new_path(cr);
    roundedRect(cr, 0, 0, frame.width, frame.height, frame.height / 2);
    fillVertical(cr, 0, frame.height, {0.60, 1.00, 0.35}, {0.08, 0.62, 0.20});
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setColour(cr, {1, 1, 1, 0.14});
    // Stripes lean right by the bar's full height, so they start one height left of the edge to
    // cover that end too. Each is 10 px wide, one every 24 px, and the clip trims them to the
    // rounded bar.
    for (double x = -frame.height; x < frame.width; x += 24) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, frame.height);
        cairo_line_to(cr, x + 10, frame.height);
        cairo_line_to(cr, x + 10 + frame.height, 0);
        cairo_line_to(cr, x + frame.height, 0);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

void paintUiBar(cairo_t* cr, const Frame&) {
    paintStrip(cr);
    cutBarWindow(cr);
    paintTimeBox(cr);
    // Both icons sit at y 165 - 116 = 49, the middle of the strip and of the bar window.
    paintHourglass(cr, 73 - panelLeft, 165 - panelTop);
    paintGoalStar(cr, 583 - panelLeft, 165 - panelTop);
}

void paintLevelCaption(cairo_t* cr, const Frame& frame) {
    const TextStyle style{{1, 1, 1}, {1, 0.88, 0.45}, {0.30, 0.10, 0.45}, 3, 2};
    const double size = fittingSize(cr, {"LEVEL"}, frame.width, frame.height - 4, 3);
    // Raising the text by 1 px, half its 2 px shadow, centres text and shadow together.
    drawText(cr, "LEVEL", frame.width / 2, frame.height / 2 - 1, size, style);
}

void paintPauseButton(cairo_t* cr, const Frame& frame) {
    paintRoundButton(cr, frame, buttonBlue, Icon::Pause, false);
}

}  // namespace artgen
