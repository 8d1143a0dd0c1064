/*
 * Paints large background pieces with Cairo: a fan of rays, scattered glows and a dark band along
 * the bottom. The functions draw straight on the caller's context without saving its state, so a
 * colour or line width set here stays set.
 */
#include "tools/artgen/backdrop.hpp"

#include <cmath>
#include <numbers>

#include "tools/artgen/dice.hpp"
#include "tools/artgen/shapes.hpp"
#include "tools/artgen/sparkle.hpp"

namespace artgen {

void paintSunburst(cairo_t* cr, double cx, double cy, int rays, Colour colour) {
    constexpr double reach = 3000;
    const double step = 2 * std::numbers::pi / rays;
    setColour(cr, colour);
    for (int i = 0; i < rays; ++i) {
        // A ray fills the first half of its step: with 12 rays that is 15 degrees painted, then 15
        // bare.
        const double a = i * step;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + reach * std::cos(a), cy + reach * std::sin(a));
        cairo_line_to(cr, cx + reach * std::cos(a + step / 2), cy + reach * std::sin(a + step / 2));
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void paintBokeh(cairo_t* cr, std::uint64_t seed, double width, double height, int count,
                Colour colour) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        // The order of the draws (x, y, radius, alpha) is part of the picture; reordering them
        // changes it for the same seed.
        const double x = dice.between(0, width), y = dice.between(0, height);
        const double r = dice.between(8, 46);
        paintGlow(cr, x, y, r, withAlpha(colour, colour.a * dice.between(0.3, 1)));
    }
}

void paintBannerBand(cairo_t* cr, double width, double height) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, bannerTop, width, height - bannerTop);
    fillVertical(cr, bannerTop, height, {0.05, 0.03, 0.12}, {0.02, 0.01, 0.06});
    cairo_new_path(cr);
    cairo_move_to(cr, 0, bannerTop + 1);
    cairo_line_to(cr, width, bannerTop + 1);
    cairo_set_line_width(cr, 2);
    setColour(cr, {1, 0.8, 0.3, 0.5});
    cairo_stroke(cr);
}

}  // namespace artgen
