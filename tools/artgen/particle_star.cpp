#include "tools/artgen/painters.hpp"
#include "tools/artgen/shapes.hpp"

namespace artgen {

// The edge is feathered by layering ever wider, fainter strokes of the star.
void paintParticleStar(cairo_t* cr) {
    constexpr double c = 32, outer = 26, inner = 11;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int ring = 5; ring >= 1; --ring) {
        cairo_new_path(cr);
        starPath(cr, c, c, outer, inner, 0);
        cairo_set_line_width(cr, ring * 2.0);
        setColour(cr, {1, 1, 1, 0.16});
        cairo_stroke(cr);
    }
    starPath(cr, c, c, outer, inner, 0);
    setColour(cr, white);
    cairo_fill(cr);
}

}  // namespace artgen
