/*
 * Adds shapes to the cairo path and paints whatever path is current. The shape functions add a
 * closed piece without clearing what is there, so a caller starts afresh with cairo_new_path.
 * Fills, glow, shadow and gloss leave the path in place, so one outline can take them in turn; the
 * shadow has to come first, or it would darken the fill.
 */
#include "tools/artgen/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr double pi = std::numbers::pi;

// Runs a drawing on a copy of the current path and leaves the path as it was.
template <class Draw>
void onCopyOfPath(cairo_t* cr, Draw draw) {
    // cairo_save does not cover the path, so it is copied by hand. It is put back after
    // cairo_restore, when the old transform holds again, and so lands where it was.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    draw(path);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

Point towards(Point from, Point to, double distance) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    return {from.x + dx / length * distance, from.y + dy / length * distance};
}

}  // namespace

void roundedRect(cairo_t* cr, double x, double y, double width, double height, double radius) {
    // Half the shorter side is the most a corner can take; beyond that the arcs would run into
    // each other.
    const double r = std::min({radius, width / 2, height / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + height - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void roundedPolygon(cairo_t* cr, std::span<const Point> corners, double radius) {
    const size_t n = corners.size();
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < n; ++i) {
        // Adding n before taking 1 keeps the unsigned index from wrapping below zero: for i = 0 of
        // 5 corners it gives 4.
        const Point previous = corners[(i + n - 1) % n], corner = corners[i];
        const Point following = corners[(i + 1) % n];
        // Each corner is cut `radius` along both edges and joined by a curve through it.
        const Point in = towards(corner, previous, radius),
                    out = towards(corner, following, radius);
        cairo_line_to(cr, in.x, in.y);
        cairo_curve_to(cr, corner.x, corner.y, corner.x, corner.y, out.x, out.y);
    }
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, double angleDegrees) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // y grows downward, so -90 degrees puts the first tip at the top. Even steps are tips and
        // odd ones notches: step 5, at 90 degrees, is the notch at the bottom.
        const double a = (angleDegrees - 90 + 36 * i) * pi / 180;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, double top, double bottom, Colour topColour, Colour bottomColour) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    addStop(p, 0, topColour);
    addStop(p, 1, bottomColour);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this one can go. The gradient stays
    // the source, so a stroke that follows must set its own colour.
    cairo_pattern_destroy(p);
}

void fillLit(cairo_t* cr, double lightX, double lightY, double radius, Colour light, Colour base,
             Colour edge) {
    cairo_pattern_t* p = cairo_pattern_create_radial(lightX, lightY, 0, lightX, lightY, radius);
    addStop(p, 0, light);
    addStop(p, 0.45, base);
    addStop(p, 1, edge);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void strokeGlow(cairo_t* cr, Colour colour, double width, int passes) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < passes; ++i) {
        const double t = double(i + 1) / passes;
        // Wide passes come first and narrow ones last, so the faint layers pile up towards the
        // line. With width 30 and 7 passes the strokes shrink from about 26.3 to 4.3 px.
        cairo_set_line_width(cr, width * (1 - t) + width * t / passes);
        setColour(cr, withAlpha(colour, colour.a / passes * 1.6));
        cairo_stroke_preserve(cr);
    }
    cairo_restore(cr);
}

void dropShadow(cairo_t* cr, double dy, double alpha) {
    onCopyOfPath(cr, [&](const cairo_path_t* path) {
        // The copied points are read in the moved coordinates, so the same shape falls dy lower.
        cairo_translate(cr, 0, dy);
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        strokeGlow(cr, withAlpha(black, alpha), 8, 4);
        setColour(cr, withAlpha(black, alpha));
        cairo_fill(cr);
    });
}

void gloss(cairo_t* cr, double top, double bottom, double alpha) {
    onCopyOfPath(cr, [&](const cairo_path_t*) {
        // Clipping uses up the path, so the rectangle below is filled alone; it is far wider than
        // the picture, and the clip trims it to the shape.
        cairo_clip(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
        addStop(p, 0, withAlpha(white, alpha));
        addStop(p, 1, withAlpha(white, 0));
        cairo_set_source(cr, p);
        cairo_rectangle(cr, -1e4, top, 2e4, bottom - top);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
}

void paintVertical(cairo_t* cr, double width, double height, Colour top, Colour bottom) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, width, height);
    fillVertical(cr, 0, height, top, bottom);
    cairo_new_path(cr);
}

}  // namespace artgen
