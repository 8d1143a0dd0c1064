/*
 * Paints the board tile, two selection rings and a collision box. Tile and rings use fixed
 * coordinates for a 100 x 100 image, while the box follows the frame's size. Both rings come from
 * selectionRing, and the animated one varies its inset and glow with the image number.
 */
#include <cmath>
#include <numbers>

#include "tools/artgen/painters.hpp"
#include "tools/artgen/shapes.hpp"
#include "tools/artgen/sparkle.hpp"

namespace artgen {
namespace {

constexpr Colour selectGold{1.00, 0.85, 0.25};
constexpr Colour selectWhite{0.85, 0.95, 1.00};

void selectionRing(cairo_t* cr, double inset, Colour colour, double glowWidth) {
    cairo_new_path(cr);
    roundedRect(cr, inset, inset, 100 - 2 * inset, 100 - 2 * inset, 18);
    // One path serves all three strokes, so strokeGlow has to keep it; the last stroke clears it.
    strokeGlow(cr, withAlpha(colour, 0.55), glowWidth, 5);
    cairo_set_line_width(cr, 4);
    setColour(cr, colour);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, withAlpha(white, 0.9));
    cairo_stroke(cr);
}

}  // namespace

void paintTile(cairo_t* cr, const Frame&) {
    cairo_new_path(cr);
    roundedRect(cr, 3, 3, 94, 94, 14);
    fillVertical(cr, 3, 97, {0.42, 0.47, 0.78, 0.55}, {0.22, 0.24, 0.50, 0.55});
    cairo_set_line_width(cr, 2);
    setColour(cr, {1, 1, 1, 0.16});
    cairo_stroke_preserve(cr);
    gloss(cr, 3, 40, 0.12);
    cairo_new_path(cr);
}

// A pulsing gold ring with glints running round it; six images make one beat.
void paintSelect(cairo_t* cr, const Frame& frame) {
    // Dividing by imageCount, not by one less, lets the last image lead back into the first: six
    // images give beats of 1, 0.75, 0.25, 0, 0.25 and 0.75.
    const double phase = 2 * std::numbers::pi * frame.image / frame.imageCount;
    const double beat = 0.5 + 0.5 * std::cos(phase);
    selectionRing(cr, 6 - 2 * beat, selectGold, 10 + 6 * beat);
    for (int corner = 0; corner < 4; ++corner) {
        // A whole loop turns the glints by 90 degrees, into their neighbours' places, so it closes
        // without a jump.
        const double a = phase / 4 + corner * std::numbers::pi / 2 - std::numbers::pi / 4;
        paintGlint(cr, 50 + 44 * std::cos(a), 50 + 44 * std::sin(a), 8 + 4 * beat,
                   withAlpha(selectGold, 0.9));
    }
}

void paintSelect2(cairo_t* cr, const Frame&) { selectionRing(cr, 6, selectWhite, 12); }

// Collision areas are never drawn; if one ever is by mistake, the red box shows it.
void paintAreaBox(cairo_t* cr, const Frame& frame) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 1, 1, frame.width - 2, frame.height - 2);
    setColour(cr, {1, 0.1, 0.1, 0.12});
    cairo_fill_preserve(cr);
    const double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 2);
    setColour(cr, {1, 0.1, 0.1, 0.6});
    cairo_stroke(cr);
}

}  // namespace artgen
