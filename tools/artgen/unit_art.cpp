#include <cassert>
#include <cmath>
#include <iterator>
#include <numbers>

#include "tools/artgen/painters.hpp"
#include "tools/artgen/shapes.hpp"
#include "tools/artgen/sparkle.hpp"
#include "tools/artgen/unit_shapes.hpp"

namespace artgen {
namespace {

// The gem a little under the image size, so its shadow stays inside.
constexpr double restScale = 0.92;
constexpr int sparkCount = 7;

// How each of the six vanish images looks: the gem swells into a flash of
// light, then shrinks and fades while sparks fly out.
struct VanishStep {
    double scale, alpha, whiteness;
};
constexpr VanishStep vanishSteps[] = {
    {1.00, 1.00, 0.15}, {1.06, 1.00, 0.45}, {0.86, 0.90, 0.60},
    {0.62, 0.70, 0.70}, {0.38, 0.45, 0.80}, {0.16, 0.22, 0.90},
};

// The gem's silhouette filled with white over it.
void whiten(cairo_t* cr, game::Kind kind, double scale, double amount) {
    cairo_save(cr);
    cairo_translate(cr, 48, 48);
    cairo_scale(cr, scale, scale);
    cairo_new_path(cr);
    lookOf(kind).outline(cr);
    setColour(cr, withAlpha(white, amount));
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintSparks(cairo_t* cr, game::Kind kind, double t) {
    const Colour colour = lighter(lookOf(kind).base, 0.4);
    const double distance = 14 + 28 * t, fade = 1 - t * 0.8;
    for (int i = 0; i < sparkCount; ++i) {
        const double a = 2 * std::numbers::pi * (i + 0.5 * t) / sparkCount;
        const double r = distance * (i % 2 == 0 ? 1.0 : 0.8);
        paintGlint(cr, 48 + r * std::cos(a), 48 + r * std::sin(a), 9 * fade,
                   withAlpha(colour, fade));
    }
}

void paintRing(cairo_t* cr, game::Kind kind, double t) {
    cairo_new_path(cr);
    circlePath(cr, 48, 48, 24 + 20 * t);
    cairo_set_line_width(cr, 6 * (1 - t) + 1);
    setColour(cr, withAlpha(lighter(lookOf(kind).base, 0.6), 0.7 * (1 - t)));
    cairo_stroke(cr);
}

}  // namespace

void paintUnit(cairo_t* cr, const Frame&, game::Kind kind) {
    paintGem(cr, kind, 48, 48, restScale);
}

void paintVanish(cairo_t* cr, const Frame& frame, game::Kind kind) {
    assert(frame.image < int(std::size(vanishSteps)));
    const VanishStep& step = vanishSteps[frame.image];
    const double t = frame.progress(), scale = restScale * step.scale;
    if (frame.image > 0) paintRing(cr, kind, t);
    cairo_push_group(cr);
    paintGem(cr, kind, 48, 48, scale);
    whiten(cr, kind, scale, step.whiteness);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, step.alpha);
    if (frame.image > 0) paintSparks(cr, kind, t);
}

}  // namespace artgen
