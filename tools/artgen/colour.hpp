/*
 * Holds an RGBA value, the arithmetic that blends or fades it, and the two calls that pass it to
 * Cairo.
 */
#pragma once
#include <cairo.h>

namespace artgen {

// A straight (not premultiplied) colour, each channel 0..1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

inline constexpr Colour white{1, 1, 1};
inline constexpr Colour black{0, 0, 0};

// t isn't clamped, so values outside 0..1 overshoot the two colours.
inline constexpr Colour mix(Colour from, Colour to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}
// The target takes c's own alpha, so lightening or darkening never changes the opacity.
inline constexpr Colour lighter(Colour c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
inline constexpr Colour darker(Colour c, double t) { return mix(c, {0, 0, 0, c.a}, t); }
inline constexpr Colour withAlpha(Colour c, double a) { return {c.r, c.g, c.b, a}; }

inline void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
inline void addStop(cairo_pattern_t* pattern, double offset, Colour c) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

}  // namespace artgen
