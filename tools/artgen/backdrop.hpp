#pragma once
#include <cstdint>

#include <cairo.h>

#include "tools/artgen/colour.hpp"

namespace artgen {

// Pieces of the full-screen pictures.

// Light rays fanning out from (cx, cy) over the whole picture.
void paintSunburst(cairo_t* cr, double cx, double cy, int rays, Colour colour);
// Soft out-of-focus dots scattered over a width x height picture.
void paintBokeh(cairo_t* cr, std::uint64_t seed, double width, double height, int count,
                Colour colour);
// A plain band at the bottom of the view, where the banner ad stands.
void paintBannerBand(cairo_t* cr, double width, double height);

inline constexpr double bannerTop = 1170;

}  // namespace artgen
