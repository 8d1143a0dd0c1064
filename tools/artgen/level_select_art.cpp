#include <string>

#include "tools/artgen/backdrop.hpp"
#include "tools/artgen/buttons.hpp"
#include "tools/artgen/painters.hpp"
#include "tools/artgen/shapes.hpp"
#include "tools/artgen/text.hpp"

namespace artgen {
namespace {

// A page holds 20 levels in 4 columns and 5 rows; the level select screen draws
// the stars 60 px above each cell's centre, so the cells leave that band free.
constexpr int columns = 4, levelsPerPage = 20;
constexpr double cellSize = 92, starRise = 60;
// The three star places of a cell, across from its centre; spr_starlevel uses the same.
constexpr double starSpacing = 38, starOuter = 17, starInner = 7.3;

constexpr Colour gold{1.00, 0.80, 0.25};

Point cellCentre(int k) { return {145.0 + 145 * (k % columns), 265.0 + 175 * (k / columns)}; }

// A level's place on the page: a slot pressed into the page with its number, flat
// and dim, so that only the level button drawn over it looks like something to touch.
void paintCell(cairo_t* cr, Point centre, int level) {
    const double half = cellSize / 2;
    cairo_new_path(cr);
    roundedRect(cr, centre.x - half, centre.y - half, cellSize, cellSize, 20);
    // Darkest under its top edge, as a hollow lit from above.
    fillVertical(cr, centre.y - half, centre.y + half, {0.01, 0.03, 0.16, 0.55},
                 {0.01, 0.03, 0.16, 0.22});
    cairo_set_line_width(cr, 1.5);
    setColour(cr, {0.75, 0.85, 1, 0.3});
    cairo_stroke(cr);
    const Colour ink{0.72, 0.82, 1, 0.6};
    drawText(cr, std::to_string(level), centre.x, centre.y, 36, {ink, ink, black, 0, 0});
}

void paintStarSlots(cairo_t* cr, Point centre) {
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        starPath(cr, centre.x + i * starSpacing, centre.y - starRise, starOuter, starInner, 0);
        setColour(cr, {0, 0, 0.1, 0.35});
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        setColour(cr, {1, 1, 1, 0.35});
        cairo_stroke(cr);
    }
}

void paintHeader(cairo_t* cr, int firstLevel) {
    drawText(cr, "SELECT LEVEL", 360, 92, 56,
             {{1, 0.97, 0.6}, {1, 0.62, 0.1}, {0.3, 0.1, 0.4}, 4, 4});
    const std::string range = "LEVELS " + std::to_string(firstLevel) + " - " +
                              std::to_string(firstLevel + levelsPerPage - 1);
    drawText(cr, range, 360, 152, 28, {white, {0.85, 0.9, 1}, {0.1, 0.1, 0.3}, 2, 0});
}

// Two dots between the page buttons: the lit one is this page.
void paintPageDots(cairo_t* cr, int page) {
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        circlePath(cr, 345 + 30 * i, 1120, 9);
        setColour(cr, i == page ? gold : Colour{1, 1, 1, 0.3});
        cairo_fill(cr);
    }
}

}  // namespace

void paintLevelPage(cairo_t* cr, const Frame& frame, int firstLevel) {
    paintVertical(cr, frame.width, frame.height, {0.10, 0.30, 0.60}, {0.12, 0.06, 0.32});
    paintSunburst(cr, 360, 0, 30, {1, 1, 1, 0.03});
    paintBokeh(cr, 0x1E7E1u + static_cast<unsigned>(firstLevel), frame.width, frame.height, 36,
               {0.6, 0.8, 1, 0.15});
    paintHeader(cr, firstLevel);
    for (int k = 0; k < levelsPerPage; ++k) {
        paintStarSlots(cr, cellCentre(k));
        paintCell(cr, cellCentre(k), firstLevel + k);
    }
    paintPageDots(cr, firstLevel > levelsPerPage ? 1 : 0);
    paintBannerBand(cr, frame.width, frame.height);
}

// Image k shows k + 1 stars, filling the cell's star places from the left.
void paintLevelStars(cairo_t* cr, const Frame& frame) {
    const double cx = frame.width / 2, cy = frame.height / 2;
    for (int i = 0; i <= frame.image; ++i) {
        const double x = cx + (i - 1) * starSpacing;
        cairo_new_path(cr);
        starPath(cr, x, cy, starOuter, starInner, 0);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fillVertical(cr, cy - starOuter, cy + starOuter, {1, 0.97, 0.55}, {1, 0.62, 0.05});
        cairo_set_line_width(cr, 2);
        setColour(cr, {0.5, 0.22, 0.02});
        cairo_stroke(cr);
    }
}

// The level that can be played: its slot lit and glossed under a gold frame, the
// slot's number showing through.
void paintLevelRing(cairo_t* cr, const Frame& frame) {
    const double slot = (frame.width - cellSize) / 2;
    cairo_new_path(cr);
    roundedRect(cr, slot, slot, cellSize, cellSize, 20);
    // Lit from its rim inward, the middle left clear for the number.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    strokeGlow(cr, withAlpha(lighter(gold, 0.4), 0.9), 30, 8);
    cairo_restore(cr);
    gloss(cr, slot, slot + cellSize * 0.3, 0.45);
    const double inset = 8;
    cairo_new_path(cr);
    roundedRect(cr, inset, inset, frame.width - 2 * inset, frame.height - 2 * inset, 26);
    strokeGlow(cr, withAlpha(gold, 0.8), 16, 6);
    cairo_set_line_width(cr, 5);
    setColour(cr, gold);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, white);
    cairo_stroke(cr);
}

void paintPageButton(cairo_t* cr, const Frame& frame, bool forward) {
    paintIconPill(cr, frame, buttonOrange, forward ? Icon::Forward : Icon::Back);
}

}  // namespace artgen
