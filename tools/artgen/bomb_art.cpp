/*
 * Paints the images of an explosion in layers, from smoke at the back to the flash in front.
 * paintBomb turns the frame's progress into one radius and passes it to the layer painters. A
 * single Dice feeds the smoke first and the debris second, so swapping those calls or adding a
 * draw changes the picture.
 */
#include <cmath>
#include <numbers>

#include "tools/artgen/dice.hpp"
#include "tools/artgen/painters.hpp"
#include "tools/artgen/shapes.hpp"
#include "tools/artgen/sparkle.hpp"

namespace artgen {
namespace {

constexpr int debrisCount = 14;

// c is both the x and the y of the centre, which presumes a square image.
void paintFireball(cairo_t* cr, double c, double radius, double heat) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, radius);
    addStop(p, 0, {1, 1, 0.9, heat});
    addStop(p, 0.3, {1, 0.9, 0.3, heat});
    addStop(p, 0.65, {1, 0.45, 0.05, 0.9 * heat});
    addStop(p, 1, {0.7, 0.1, 0.02, 0});
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    circlePath(cr, c, c, radius);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void paintShockRing(cairo_t* cr, double c, double radius, double t) {
    cairo_new_path(cr);
    circlePath(cr, c, c, radius);
    strokeGlow(cr, {1, 0.85, 0.5, 0.8 * (1 - t)}, 22 * (1 - t) + 4, 5);
    cairo_new_path(cr);
}

void paintSmoke(cairo_t* cr, Dice& dice, double c, double radius, double t) {
    // The smoke starts thin at about 0.25, peaks at 0.55 just before the middle and ends near
    // 0.17.
    const double density = 0.55 * std::sin(std::numbers::pi * (0.15 + 0.75 * t));
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * std::numbers::pi * i / 10 + dice.between(-0.2, 0.2);
        const double r = radius * dice.between(0.55, 0.85);
        paintGlow(cr, c + r * std::cos(a), c + r * std::sin(a), radius * 0.4,
                  {0.35, 0.30, 0.32, density});
    }
}

void paintDebris(cairo_t* cr, Dice& dice, double c, double radius, double t) {
    for (int i = 0; i < debrisCount; ++i) {
        // The jitter of 0.2 stays below half the spacing (about 0.22), so neighbouring pieces
        // can't swap places.
        const double a = 2 * std::numbers::pi * i / debrisCount + dice.between(-0.2, 0.2);
        const double r = radius * dice.between(0.8, 1.15);
        paintGlint(cr, c + r * std::cos(a), c + r * std::sin(a), 10 * (1 - t) + 3,
                   {1, 0.8, 0.3, 1 - 0.85 * t});
    }
}

}  // namespace

// Eight images: a white flash, a fireball growing to fill the blast, then a
// ring of fire and smoke thinning out.
void paintBomb(cairo_t* cr, const Frame& frame) {
    Dice dice(0xB0B0u + static_cast<unsigned>(frame.image));
    const double c = frame.width / 2, t = frame.progress();
    // The square root makes the blast grow fastest at first: of eight images, the second already
    // has radius 0.55 c, on the way from 0.3 c to 0.95 c.
    const double radius = c * (0.3 + 0.65 * std::sqrt(t));
    paintSmoke(cr, dice, c, radius, t);
    paintFireball(cr, c, radius, std::pow(1 - 0.9 * t, 0.6));
    if (frame.image > 0) paintShockRing(cr, c, radius * 0.95, t);
    paintDebris(cr, dice, c, radius, t);
    if (frame.image < 2) paintGlow(cr, c, c, c * 0.5, {1, 1, 1, 1 - frame.image * 0.5});
}

}  // namespace artgen
