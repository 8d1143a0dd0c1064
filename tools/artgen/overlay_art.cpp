/*
 * Paints the pause and results pictures: a shared backdrop, the score board, the stars and the
 * buttons. The board has hollow star places and an empty score field at spots worked out from
 * screen coordinates, so the stars and digits drawn over it must use those same spots. A shape's
 * path is laid once and kept while it is shadowed, filled and outlined, then cleared before the
 * next shape.
 */
#include "tools/artgen/backdrop.hpp"
#include "tools/artgen/buttons.hpp"
#include "tools/artgen/painters.hpp"
#include "tools/artgen/shapes.hpp"
#include "tools/artgen/sparkle.hpp"
#include "tools/artgen/text.hpp"

namespace artgen {
namespace {

// spr_scoreboard is drawn centred on (360, 440): screen points less (80, 180)
// are its pixels. The stars and the score are placed by the results screen.
constexpr double boardLeft = 80, boardTop = 180;
// The first place, (250, 285) on the screen, becomes (170, 105) on the board. A star moved on the
// screen needs its place moved here too.
constexpr Point starPlaces[] = {{250 - boardLeft, 285 - boardTop},
                                {355 - boardLeft, 255 - boardTop},
                                {460 - boardLeft, 285 - boardTop}};
// In board pixels the field runs from (32, 218) to (528, 322); its middle, y 270, is y 450 on the
// screen.
constexpr double fieldTop = 398 - boardTop, fieldBottom = 502 - boardTop;
constexpr double fieldLeft = 112 - boardLeft, fieldRight = 608 - boardLeft;
constexpr double starOuter = 50, starInner = 21;

constexpr Colour boardGold{1.00, 0.78, 0.28};
constexpr Colour boardInk{0.32, 0.14, 0.50};

void paintPanel(cairo_t* cr, const Frame& frame) {
    cairo_new_path(cr);
    roundedRect(cr, 8, 8, frame.width - 16, frame.height - 16, 40);
    dropShadow(cr, 6, 0.4);
    fillVertical(cr, 8, frame.height - 8, {1.00, 0.97, 0.90}, {0.96, 0.86, 0.74});
    cairo_set_line_width(cr, 10);
    setColour(cr, boardGold);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    setColour(cr, darker(boardGold, 0.4));
    cairo_stroke(cr);
    roundedRect(cr, 20, 20, frame.width - 40, frame.height - 40, 30);
    cairo_set_line_width(cr, 2);
    setColour(cr, withAlpha(boardGold, 0.7));
    cairo_stroke(cr);
}

void paintStarPlace(cairo_t* cr, Point at, double tilt) {
    cairo_new_path(cr);
    starPath(cr, at.x, at.y, starOuter, starInner, tilt);
    // Darker at the top than at the bottom, so the place reads as a hollow and not as a raised
    // star.
    fillVertical(cr, at.y - starOuter, at.y + starOuter, {0.72, 0.62, 0.58}, {0.86, 0.78, 0.72});
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, {0.62, 0.52, 0.48});
    cairo_stroke(cr);
}

void paintScoreField(cairo_t* cr, const Frame& frame) {
    drawText(cr, "SCORE", frame.width / 2, fieldTop - 24, 26, {boardInk, boardInk, white, 2, 0});
    cairo_new_path(cr);
    roundedRect(cr, fieldLeft, fieldTop, fieldRight - fieldLeft, fieldBottom - fieldTop, 24);
    fillVertical(cr, fieldTop, fieldBottom, {0.22, 0.10, 0.40}, {0.36, 0.18, 0.58});
    cairo_set_line_width(cr, 3);
    setColour(cr, boardGold);
    cairo_stroke(cr);
    // The score ends at x 475: a trophy glint fills the field's right end.
    paintGlint(cr, fieldRight - 34, (fieldTop + fieldBottom) / 2, 18, withAlpha(boardGold, 0.9));
}

}  // namespace

void paintOverlayBackdrop(cairo_t* cr, const Frame& frame) {
    paintVertical(cr, frame.width, frame.height, {0.24, 0.12, 0.46}, {0.06, 0.03, 0.16});
    paintSunburst(cr, 360, 440, 24, {1, 1, 1, 0.035});
    paintBokeh(cr, 0xBAC1u, frame.width, frame.height, 40, {0.8, 0.6, 1, 0.18});
    // The results board covers this caption, so it reads only on the pause screen;
    // it stands high enough to leave resume, under it at (360, 440), some air.
    drawText(cr, "PAUSED", 360, 236, 96, {{1, 0.98, 0.7}, {1, 0.62, 0.12}, {0.3, 0.08, 0.4}, 6, 6});
    paintBannerBand(cr, frame.width, frame.height);
}

void paintScoreBoard(cairo_t* cr, const Frame& frame) {
    paintPanel(cr, frame);
    // The tilts come out as -10, 0 and 10 degrees, so the outer two lean away from the middle one.
    for (int i = 0; i < 3; ++i)
        paintStarPlace(cr, starPlaces[i], (i - 1) * 10.0);
    paintScoreField(cr, frame);
}

void paintStar(cairo_t* cr, const Frame& frame, double tiltDegrees) {
    // The width alone sets both centre coordinates, so the frame has to be square. The 5 px margin
    // has room for the outline, whose round joins reach 1.5 px past the tips.
    const double c = frame.width / 2, outer = c - 5;
    cairo_new_path(cr);
    starPath(cr, c, c, outer, outer * 0.43, tiltDegrees);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    dropShadow(cr, 3, 0.3);
    fillLit(cr, c - outer * 0.3, c - outer * 0.4, outer * 1.5, {1, 1, 0.75}, {1, 0.78, 0.10},
            {0.85, 0.42, 0.02});
    cairo_set_line_width(cr, 3);
    setColour(cr, {0.55, 0.25, 0.02});
    cairo_stroke_preserve(cr);
    gloss(cr, c - outer, c, 0.45);
    // gloss puts the path back when it is done, so the star's outline is cleared here before the
    // glint is painted.
    cairo_new_path(cr);
    paintGlint(cr, c - outer * 0.25, c - outer * 0.3, outer * 0.28, {1, 1, 1, 0.9});
}

void paintPlayButton(cairo_t* cr, const Frame& frame) {
    paintPillButton(cr, frame, buttonGreen, Icon::Play, "PLAY", false);
}

void paintQuitButton(cairo_t* cr, const Frame& frame) {
    paintPillButton(cr, frame, buttonRed, Icon::Quit, "QUIT", false);
}

void paintRetryButton(cairo_t* cr, const Frame& frame) {
    // Image 1 alone turns the last flag on; the play and quit buttons above pass false whatever
    // the image.
    paintPillButton(cr, frame, buttonOrange, Icon::Retry, "RETRY", frame.image == 1);
}

void paintLevelsButton(cairo_t* cr, const Frame& frame) {
    paintRoundButton(cr, frame, buttonPurple, Icon::Levels, frame.image == 1);
}

}  // namespace artgen
