/*
 * Builds gems in layers from a table that gives each kind its colours and an outline function.
 * paintGem moves the origin to the gem's centre, then paints the body, the inner facet and the
 * highlight in that order, each over the last. Every layer calls the same outline function, so a
 * silhouette is described in one place. Outlines add to the current path, so each layer must leave
 * that path empty for the next.
 */
#include "tools/artgen/unit_shapes.hpp"

#include <array>
#include <numbers>

#include "tools/artgen/shapes.hpp"

namespace artgen {
namespace {

constexpr double pi = std::numbers::pi;

void circleOutline(cairo_t* cr) { circlePath(cr, 0, 0, 40); }

void squareOutline(cairo_t* cr) { roundedRect(cr, -39, -39, 78, 78, 9); }

void triangleOutline(cairo_t* cr) {
    // y grows downward, so the apex is the corner at -43 and the flat base lies at 36.
    constexpr Point corners[] = {{0, -43}, {45, 36}, {-45, 36}};
    roundedPolygon(cr, corners, 11);
}

void diamondOutline(cairo_t* cr) {
    constexpr Point corners[] = {{0, -45}, {37, 0}, {0, 45}, {-37, 0}};
    roundedPolygon(cr, corners, 7);
}

void dropOutline(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -45);
    cairo_curve_to(cr, 10, -28, 33, -8, 33, 12);
    // With y pointing down, the angles 0 to pi pass through the bottom. The arc runs from (33, 12)
    // to (-33, 12), which must match the ends of the two curves, or Cairo would bridge the gap
    // with a straight line.
    cairo_arc(cr, 0, 12, 33, 0, pi);
    cairo_curve_to(cr, -33, -8, -10, -28, 0, -45);
    cairo_close_path(cr);
}

void heartOutline(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 41);
    cairo_curve_to(cr, -16, 28, -44, 10, -44, -13);
    // Two half circles over the top: from (-44, -13) to the notch at (0, -13), then on to (44,
    // -13), where the right-hand curve takes over.
    cairo_arc(cr, -22, -13, 22, pi, 2 * pi);
    cairo_arc(cr, 22, -13, 22, pi, 2 * pi);
    cairo_curve_to(cr, 44, 10, 16, 28, 0, 41);
    cairo_close_path(cr);
}

void flameOutline(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 46);
    cairo_curve_to(cr, -22, 46, -34, 30, -33, 10);
    cairo_curve_to(cr, -32, -6, -28, -18, -25, -36);
    cairo_curve_to(cr, -16, -24, -11, -14, -9, -4);
    cairo_curve_to(cr, -12, -26, -2, -40, 4, -50);
    cairo_curve_to(cr, 8, -34, 18, -26, 15, -6);
    cairo_curve_to(cr, 22, -14, 26, -24, 28, -38);
    cairo_curve_to(cr, 36, -16, 36, 10, 32, 22);
    cairo_curve_to(cr, 26, 38, 14, 46, 0, 46);
    cairo_close_path(cr);
}

// Indexed by kind - 1.
const std::array<KindLook, game::kindCount> looks{{
    {{0.20, 0.78, 0.28}, {0.05, 0.40, 0.12}, {0.75, 1.00, 0.60}, circleOutline},
    {{1.00, 0.54, 0.10}, {0.62, 0.24, 0.02}, {1.00, 0.85, 0.55}, squareOutline},
    {{1.00, 0.84, 0.10}, {0.80, 0.45, 0.02}, {1.00, 0.98, 0.70}, triangleOutline},
    {{0.62, 0.28, 0.92}, {0.32, 0.10, 0.55}, {0.90, 0.75, 1.00}, diamondOutline},
    {{0.14, 0.54, 1.00}, {0.04, 0.24, 0.62}, {0.70, 0.90, 1.00}, dropOutline},
    {{0.92, 0.14, 0.26}, {0.52, 0.04, 0.12}, {1.00, 0.65, 0.70}, heartOutline},
    {{1.00, 0.36, 0.06}, {0.70, 0.10, 0.02}, {1.00, 0.92, 0.30}, flameOutline},
}};

// One outline serves the shadow, the fill and the rim, because dropShadow and fillLit keep the
// path. The closing stroke uses it up, so paintFacet starts with an empty one.
void paintBody(cairo_t* cr, const KindLook& look) {
    look.outline(cr);
    dropShadow(cr, 3, 0.25);
    fillLit(cr, -14, -18, 62, lighter(look.base, 0.45), look.base, look.edge);
    cairo_set_line_width(cr, 3);
    setColour(cr, darker(look.edge, 0.2));
    cairo_stroke(cr);
}

// A smaller copy of the silhouette, lit from below: the gem's inner facet.
void paintFacet(cairo_t* cr, const KindLook& look) {
    cairo_save(cr);
    cairo_translate(cr, 0, 4);
    cairo_scale(cr, 0.55, 0.55);
    look.outline(cr);
    // Path points are stored already transformed, so the small outline survives the restore while
    // the gradient below is given in the gem's own units. The circle of radius 40, for instance,
    // shrinks to 22 and spans -18 to 26, inside the gradient's -20 to 28.
    cairo_restore(cr);
    fillVertical(cr, -20, 28, withAlpha(look.facet, 0.1), withAlpha(look.facet, 0.75));
    // fillVertical keeps the path; left in place, the facet would become part of the clip outline
    // in paintHighlight.
    cairo_new_path(cr);
}

void paintHighlight(cairo_t* cr, const KindLook& look) {
    cairo_save(cr);
    look.outline(cr);
    // Clipping uses up the path, so the ellipse below is filled alone and cut off at the
    // silhouette.
    cairo_clip(cr);
    cairo_translate(cr, -12, -22);
    cairo_rotate(cr, -0.5);
    // Squashes both the circle and its gradient into an ellipse 36 by 18, so the white fades out
    // exactly at the ellipse's rim.
    cairo_scale(cr, 1, 0.5);
    circlePath(cr, 0, 0, 18);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 18);
    addStop(p, 0, withAlpha(white, 0.85));
    addStop(p, 1, withAlpha(white, 0));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

}  // namespace

// The kind must lie in 1 to game::kindCount, as the array access does no range check.
const KindLook& lookOf(game::Kind kind) { return looks[static_cast<size_t>(kind - 1)]; }

void paintGem(cairo_t* cr, game::Kind kind, double cx, double cy, double scale) {
    const KindLook& look = lookOf(kind);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // cairo_save does not cover the path, so anything the caller left there has to be cleared
    // before the outline is added.
    cairo_new_path(cr);
    paintBody(cr, look);
    paintFacet(cr, look);
    paintHighlight(cr, look);
    cairo_restore(cr);
}

}  // namespace artgen
