#pragma once
#include <cairo.h>

#include "tools/artgen/colour.hpp"

namespace artgen {

// A four-pointed glint of `radius` on (cx, cy), with a soft halo.
void paintGlint(cairo_t* cr, double cx, double cy, double radius, Colour colour);

// A soft round glow fading from `colour` at the centre to nothing at `radius`.
void paintGlow(cairo_t* cr, double cx, double cy, double radius, Colour colour);

}  // namespace artgen
