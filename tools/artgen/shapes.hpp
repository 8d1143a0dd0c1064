#pragma once
#include <span>

#include <cairo.h>

#include "tools/artgen/colour.hpp"

namespace artgen {

struct Point {
    double x = 0, y = 0;
};

// Paths: each starts a new sub-path and closes it.
void roundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);
void roundedPolygon(cairo_t* cr, std::span<const Point> corners, double radius);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, double angleDegrees);
void circlePath(cairo_t* cr, double cx, double cy, double radius);

// Fills the current path with a top-to-bottom gradient, keeping the path.
void fillVertical(cairo_t* cr, double top, double bottom, Colour topColour, Colour bottomColour);
// Fills the current path with a radial gradient lit from (lightX, lightY), keeping the path.
void fillLit(cairo_t* cr, double lightX, double lightY, double radius, Colour light, Colour base,
             Colour edge);
// A soft halo along the current path: strokes from `width` down, fading out, keeping the path.
void strokeGlow(cairo_t* cr, Colour colour, double width, int passes);
// A soft shadow of the current path, `dy` below it, keeping the path.
void dropShadow(cairo_t* cr, double dy, double alpha);
// A glossy band over the top of the current path: white fading downward, clipped to it.
void gloss(cairo_t* cr, double top, double bottom, double alpha);

// A plain full-image vertical gradient.
void paintVertical(cairo_t* cr, double width, double height, Colour top, Colour bottom);

}  // namespace artgen
