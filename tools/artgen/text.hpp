#pragma once
#include <initializer_list>
#include <string>

#include <cairo.h>

#include "tools/artgen/colour.hpp"

namespace artgen {

// How a label or digit is lettered: a top-to-bottom fill over an outline,
// with an optional shadow `shadow` px below.
struct TextStyle {
    Colour top, bottom;
    Colour outline;
    double outlineWidth = 0;
    double shadow = 0;
};

// The largest font size (bold DejaVu Sans) at which the ink of every text fits
// in width x height, outline included.
double fittingSize(cairo_t* cr, std::initializer_list<std::string> texts, double width,
                   double height, double outlineWidth);

// The width of the text's ink at `size`.
double inkWidth(cairo_t* cr, const std::string& text, double size);

// Frees the font caches behind the lettering, so a leak checker sees none left at
// exit. Call it last, when no Cairo context is alive.
void releaseFontCaches();

// Letters text at `size` with its ink centred on (cx, cy).
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
              const TextStyle& style);

}  // namespace artgen
