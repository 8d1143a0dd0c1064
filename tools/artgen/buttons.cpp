/*
 * Draws glossy buttons and the white icons on them. A button painter lays down an outline as
 * Cairo's current path, paintBody shades that outline and empties the path, and shadedIcon then
 * stamps the icon twice through paintIcon. The path is thus handed silently from step to step, and
 * each step counts on the one before to leave it as expected. Icon shapes are fractions of the
 * given size, so they scale freely.
 */
#include "tools/artgen/buttons.hpp"

#include <algorithm>
#include <numbers>

#include "tools/artgen/shapes.hpp"
#include "tools/artgen/text.hpp"

namespace artgen {
namespace {

constexpr double pi = std::numbers::pi;

// Like the other icon helpers, it needs an empty path and a source colour already set; paintIcon
// and its caller see to both.
void playIcon(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.35, cy - s * 0.45);
    cairo_line_to(cr, cx + s * 0.45, cy);
    cairo_line_to(cr, cx - s * 0.35, cy + s * 0.45);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void pauseIcon(cairo_t* cr, double cx, double cy, double s) {
    roundedRect(cr, cx - s * 0.36, cy - s * 0.45, s * 0.26, s * 0.9, s * 0.06);
    roundedRect(cr, cx + s * 0.10, cy - s * 0.45, s * 0.26, s * 0.9, s * 0.06);
    cairo_fill(cr);
}

void retryIcon(cairo_t* cr, double cx, double cy, double s) {
    cairo_set_line_width(cr, s * 0.16);
    // With y pointing down, the arc runs clockwise from -63 to 243 degrees, which leaves a gap of
    // 54 degrees centred on the top.
    cairo_arc(cr, cx, cy, s * 0.36, -pi * 0.35, pi * 1.35);
    cairo_stroke(cr);
    // 0.454 and 0.891 are the cosine and sine of 63 degrees, so the arrowhead sits where the arc
    // starts. A new start angle needs new factors here.
    const double tipX = cx + s * 0.36 * 0.454, tipY = cy - s * 0.36 * 0.891;
    cairo_move_to(cr, tipX + s * 0.26, tipY - s * 0.02);
    cairo_line_to(cr, tipX - s * 0.06, tipY + s * 0.26);
    cairo_line_to(cr, tipX - s * 0.10, tipY - s * 0.16);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void quitIcon(cairo_t* cr, double cx, double cy, double s) {
    cairo_set_line_width(cr, s * 0.18);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - s * 0.32, cy - s * 0.32);
    cairo_line_to(cr, cx + s * 0.32, cy + s * 0.32);
    cairo_move_to(cr, cx + s * 0.32, cy - s * 0.32);
    cairo_line_to(cr, cx - s * 0.32, cy + s * 0.32);
    // Stroking both bars at once keeps the translucent shadow copy from doubling where they cross.
    cairo_stroke(cr);
}

void levelsIcon(cairo_t* cr, double cx, double cy, double s) {
    // Two cells and the gap make 0.86 s, centred on (cx, cy).
    const double cell = s * 0.38, gap = s * 0.1;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            roundedRect(cr, cx - cell - gap / 2 + column * (cell + gap),
                        cy - cell - gap / 2 + row * (cell + gap), cell, cell, s * 0.08);
    cairo_fill(cr);
}

// direction is 1 for right and -1 for left; it mirrors only the x offsets. The two arrows stand
// 0.36 s apart.
void chevronIcon(cairo_t* cr, double cx, double cy, double s, double direction) {
    cairo_set_line_width(cr, s * 0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double offset : {-0.18, 0.18}) {
        cairo_move_to(cr, cx + direction * (offset - 0.15) * s, cy - s * 0.35);
        cairo_line_to(cr, cx + direction * (offset + 0.15) * s, cy);
        cairo_line_to(cr, cx + direction * (offset - 0.15) * s, cy + s * 0.35);
    }
    cairo_stroke(cr);
}

// The button's body, its top lit; the path is left empty.
void paintBody(cairo_t* cr, Colour base, double top, double bottom, bool pressed) {
    const Colour face = pressed ? darker(base, 0.25) : base;
    // The shadow goes first so that the body covers its inner part. dropShadow and fillVertical
    // must both keep the path, since the outline and the gloss still use it.
    if (!pressed) dropShadow(cr, 2, 0.35);
    fillVertical(cr, top, bottom, lighter(face, 0.35), darker(face, 0.2));
    cairo_set_line_width(cr, 2);
    setColour(cr, darker(base, 0.45));
    cairo_stroke_preserve(cr);
    gloss(cr, top, (top + bottom) / 2, pressed ? 0.15 : 0.4);
    cairo_new_path(cr);
}

// The icon in white over a dark copy a little below it.
void shadedIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, Colour base) {
    setColour(cr, withAlpha(darker(base, 0.5), 0.6));
    // The shadow copy drops by 6% of the size but at least 1 px: 3 px at size 50, 1 px at size 10.
    paintIcon(cr, icon, cx, cy + std::max(1.0, size * 0.06), size);
    setColour(cr, white);
    paintIcon(cr, icon, cx, cy, size);
}

}  // namespace

void paintIcon(cairo_t* cr, Icon icon, double cx, double cy, double size) {
    // Line width, caps and joins set by one icon would otherwise leak into the caller's later
    // strokes.
    cairo_save(cr);
    cairo_new_path(cr);
    switch (icon) {
        case Icon::Play: playIcon(cr, cx, cy, size); break;
        case Icon::Pause: pauseIcon(cr, cx, cy, size); break;
        case Icon::Retry: retryIcon(cr, cx, cy, size); break;
        case Icon::Quit: quitIcon(cr, cx, cy, size); break;
        case Icon::Levels: levelsIcon(cr, cx, cy, size); break;
        case Icon::Back: chevronIcon(cr, cx, cy, size, -1); break;
        case Icon::Forward: chevronIcon(cr, cx, cy, size, 1); break;
    }
    cairo_restore(cr);
}

void paintPillButton(cairo_t* cr, const Frame& frame, Colour base, Icon icon,
                     const std::string& label, bool pressed) {
    const double sink = pressed ? 1 : 0, h = frame.height - 4;
    cairo_new_path(cr);
    roundedRect(cr, 2, 1 + sink, frame.width - 4, h, h / 2);
    paintBody(cr, base, 1 + sink, 1 + sink + h, pressed);
    const double iconSize = h * 0.62, gap = h * 0.3;
    // The label gets the width left after icon, gap and end padding: in a 200 x 54 frame h is 50,
    // so 200 - 31 - 15 - 30 = 124 px.
    const double size =
        fittingSize(cr, {label}, frame.width - iconSize - gap - h * 0.6, h * 0.7, 1.5);
    const double textWidth = inkWidth(cr, label, size);
    // Icon, gap and text are centred as one group, so a short label draws the icon inwards.
    const double left = (frame.width - textWidth - iconSize - gap) / 2;
    const double cy = 1 + sink + h / 2;
    shadedIcon(cr, icon, left + iconSize / 2, cy, iconSize, base);
    drawText(cr, label, left + iconSize + gap + textWidth / 2, cy, size,
             {white, {0.95, 0.95, 1}, darker(base, 0.55), 1.5, 0});
}

void paintRoundButton(cairo_t* cr, const Frame& frame, Colour base, Icon icon, bool pressed) {
    // Only the width counts, so the frame should be square. At 100 px the disc spans y 3 to 95, or
    // 5 to 97 when pressed.
    const double c = frame.width / 2, r = c - 4, sink = pressed ? 2 : 0;
    cairo_new_path(cr);
    circlePath(cr, c, c - 1 + sink, r);
    paintBody(cr, base, c - r + sink, c + r + sink, pressed);
    circlePath(cr, c, c - 1 + sink, r - 2);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, withAlpha(white, 0.85));
    cairo_stroke(cr);
    shadedIcon(cr, icon, c, c - 1 + sink, r, base);
}

void paintIconPill(cairo_t* cr, const Frame& frame, Colour base, Icon icon) {
    const double h = frame.height - 6;
    cairo_new_path(cr);
    roundedRect(cr, 3, 2, frame.width - 6, h, h / 2);
    paintBody(cr, base, 2, 2 + h, false);
    // Inset and corner radius both shrink by 2 px, which keeps the white rim parallel to the
    // pill's edge.
    roundedRect(cr, 5, 4, frame.width - 10, h - 4, h / 2 - 2);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, withAlpha(white, 0.85));
    cairo_stroke(cr);
    shadedIcon(cr, icon, frame.width / 2, 2 + h / 2, h * 0.6, base);
}

}  // namespace artgen
