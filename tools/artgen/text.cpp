/*
 * Measures and letters text by its ink box, the area the glyphs really cover, not by how far the
 * pen advances. Drawing turns the text into a path, so the outline and the gradient fill work on
 * the same shape, with the shadow underneath. Measuring and drawing select the font through one
 * helper, which keeps their sizes comparable.
 */
#include "tools/artgen/text.hpp"

#include <algorithm>

#include <fontconfig/fontconfig.h>

namespace artgen {
namespace {

// Ink grows nearly in proportion to the font size, so one measurement at this size yields any
// other by scaling.
constexpr double probeSize = 100;

void useFont(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

// The text's outline as the current path, its ink centred on (cx, cy).
void textPath(cairo_t* cr, const std::string& text, double cx, double cy) {
    cairo_text_extents_t ink;
    cairo_text_extents(cr, text.c_str(), &ink);
    cairo_new_path(cr);
    // The bearings lead from the pen position to the ink's top left corner; taking them off
    // centres the ink itself, not the pen position or the baseline.
    cairo_move_to(cr, cx - ink.width / 2 - ink.x_bearing, cy - ink.height / 2 - ink.y_bearing);
    cairo_text_path(cr, text.c_str());
}

}  // namespace

double fittingSize(cairo_t* cr, std::initializer_list<std::string> texts, double width,
                   double height, double outlineWidth) {
    cairo_save(cr);
    useFont(cr, probeSize);
    double widest = 0, tallest = 0;
    for (const std::string& text : texts) {
        cairo_text_extents_t ink;
        cairo_text_extents(cr, text.c_str(), &ink);
        widest = std::max(widest, ink.width);
        tallest = std::max(tallest, ink.height);
    }
    cairo_restore(cr);
    // The outline adds outlineWidth on both sides: a box 100 wide with an outline of 4 leaves 92
    // for ink, so ink 184 wide at the probe size allows a font size of 50.
    const double room = 2 * outlineWidth;
    // At least one text must have visible ink, since the largest ink width and height are the
    // divisors.
    return probeSize * std::min((width - room) / widest, (height - room) / tallest);
}

double inkWidth(cairo_t* cr, const std::string& text, double size) {
    cairo_save(cr);
    useFont(cr, size);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, text.c_str(), &ink);
    cairo_restore(cr);
    return ink.width;
}

void releaseFontCaches() {
    // The order matters: Cairo's font caches hold Fontconfig objects, so they must go before
    // Fontconfig itself shuts down.
    cairo_debug_reset_static_data();
    FcFini();
}

void drawText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
              const TextStyle& style) {
    cairo_save(cr);
    useFont(cr, size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.shadow > 0) {
        textPath(cr, text, cx, cy + style.shadow);
        cairo_set_line_width(cr, 2 * style.outlineWidth);
        setColour(cr, withAlpha(black, 0.35));
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    textPath(cr, text, cx, cy);
    if (style.outlineWidth > 0) {
        // A stroke is centred on the edge, and the fill below covers its inner half, so the
        // doubled width leaves outlineWidth showing outside the letters.
        cairo_set_line_width(cr, 2 * style.outlineWidth);
        setColour(cr, style.outline);
        cairo_stroke_preserve(cr);
    }
    double x1, y1, x2, y2;
    // The gradient spans the path's own height, so short and tall texts both run through the full
    // range from top to bottom colour.
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y1, 0, y2);
    addStop(fill, 0, style.top);
    addStop(fill, 1, style.bottom);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_restore(cr);
}

}  // namespace artgen
