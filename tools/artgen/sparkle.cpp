/*
 * Draws small lights in two ways: a disc with a radial gradient, and a four-pointed star laid over
 * a smaller, weaker disc of the same kind. Both discard the caller's current path and leave the
 * context's source changed.
 */
#include "tools/artgen/sparkle.hpp"

#include "tools/artgen/shapes.hpp"

namespace artgen {

void paintGlow(cairo_t* cr, double cx, double cy, double radius, Colour colour) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(p, 0, colour);
    addStop(p, 0.35, withAlpha(colour, colour.a * 0.45));
    addStop(p, 1, withAlpha(colour, 0));
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    circlePath(cr, cx, cy, radius);
    cairo_fill(cr);
    // The context keeps its own reference to the pattern, so this drops only the local one.
    cairo_pattern_destroy(p);
}

void paintGlint(cairo_t* cr, double cx, double cy, double radius, Colour colour) {
    paintGlow(cr, cx, cy, radius * 0.8, withAlpha(colour, colour.a * 0.6));
    const double waist = radius * 0.18;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - radius);
    // Both control points of a curve share one spot near the centre, which pulls the side inward
    // between two tips; at radius 10 that spot is 1.8 from the centre on each axis.
    cairo_curve_to(cr, cx + waist, cy - waist, cx + waist, cy - waist, cx + radius, cy);
    cairo_curve_to(cr, cx + waist, cy + waist, cx + waist, cy + waist, cx, cy + radius);
    cairo_curve_to(cr, cx - waist, cy + waist, cx - waist, cy + waist, cx - radius, cy);
    cairo_curve_to(cr, cx - waist, cy - waist, cx - waist, cy - waist, cx, cy - radius);
    cairo_close_path(cr);
    setColour(cr, withAlpha(lighter(colour, 0.7), colour.a));
    cairo_fill(cr);
}

}  // namespace artgen
