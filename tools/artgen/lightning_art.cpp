/*
 * Paints lightning as random jagged lines: a bolt segment that joins its neighbours, and two kinds
 * of glowing burst. The random numbers come from a Dice seeded with the image number, and the
 * order of the draws decides the picture, so an added or moved draw changes the lines after it.
 * Point lists are built first, then strokeBolt lays each one down; forks and rays are the same
 * stroke at a smaller weight.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/artgen/dice.hpp"
#include "tools/artgen/painters.hpp"
#include "tools/artgen/shapes.hpp"
#include "tools/artgen/sparkle.hpp"

namespace artgen {
namespace {

constexpr Colour boltBlue{0.35, 0.65, 1.00};
constexpr Colour boltPale{0.80, 0.92, 1.00};
// Segments are laid 450 px apart from the origin; a bolt must meet the next one there.
constexpr double segmentLength = 450;
constexpr double swing = 17;  // the widest a bolt strays from its line

// A zigzag through (x0, y) to (x1, y) that leaves and meets the line on it.
std::vector<Point> zigzag(Dice& dice, double x0, double x1, double y) {
    // The last bend stays more than 14 px short of x1, so the closing point never crowds it: with
    // x1 at 450, bends end before 436.
    std::vector<Point> points{{x0, y}};
    for (double x = x0 + dice.between(18, 30); x < x1 - 14; x += dice.between(18, 40))
        points.push_back({x, y + dice.between(-swing, swing)});
    points.push_back({x1, y});
    return points;
}

std::vector<Point> fork(Dice& dice, Point from, double limitY) {
    std::vector<Point> points{from};
    // The side is picked once, so the fork keeps leaning one way. Three steps take it 42 to 78 px
    // right, and the clamp holds it within 28 px of the bolt's line.
    const double side = dice.unit() < 0.5 ? -1 : 1;
    Point at = from;
    for (int i = 0; i < 3; ++i) {
        at = {at.x + dice.between(14, 26), at.y + side * dice.between(3, 8)};
        at.y = std::clamp(at.y, limitY - 28, limitY + 28);
        points.push_back(at);
    }
    return points;
}

void polyline(cairo_t* cr, const std::vector<Point>& points) {
    cairo_new_path(cr);
    cairo_move_to(cr, points.front().x, points.front().y);
    for (const Point& p : points)
        cairo_line_to(cr, p.x, p.y);
}

void strokeBolt(cairo_t* cr, const std::vector<Point>& points, double weight) {
    polyline(cr, points);
    strokeGlow(cr, withAlpha(boltBlue, 0.8), 30 * weight, 7);
    // strokeGlow keeps the path but restores the line settings, so join and cap are set here for
    // the two strokes that follow.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 7 * weight);
    setColour(cr, withAlpha(boltPale, 0.9));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3 * weight);
    setColour(cr, white);
    cairo_stroke(cr);
}

// Short jagged rays out of the centre, for the caps where a bolt starts and ends.
void paintRays(cairo_t* cr, Dice& dice, double cx, double cy, int count, double length) {
    for (int i = 0; i < count; ++i) {
        // Six rays stand 60 degrees apart and each may turn by up to 18, so neighbours keep at
        // least 24 degrees between them.
        const double a = 2 * std::numbers::pi * (i + dice.between(-0.3, 0.3)) / count;
        std::vector<Point> ray{{cx, cy}};
        const double reach = length * dice.between(0.6, 1.0);
        for (double d = 8; d <= reach; d += 8) {
            const double bend = dice.between(-5, 5);
            ray.push_back({cx + d * std::cos(a) - bend * std::sin(a),
                           cy + d * std::sin(a) + bend * std::cos(a)});
        }
        strokeBolt(cr, ray, 0.35);
    }
}

}  // namespace

void paintBolt(cairo_t* cr, const Frame& frame) {
    Dice dice(0xB017u + static_cast<unsigned>(frame.image) * 7919u);
    const double y = frame.originY;
    const double start = frame.originX, end = frame.originX + segmentLength;
    std::vector<Point> main = zigzag(dice, start, end, y);
    // Flat through the overlap with the neighbouring segments, so joins line up.
    main.insert(main.begin(), Point{0, y});
    main.push_back({frame.width, y});
    // With the flat ends added, index 2 is the first bend and the last two points are left out, so
    // forks leave from bends only. They are stroked before the main bolt, which then covers their
    // roots.
    for (size_t i = 2; i + 2 < main.size(); i += 4)
        if (dice.unit() < 0.5) strokeBolt(cr, fork(dice, main[i], y), 0.45);
    strokeBolt(cr, main, 1);
}

void paintBoltImpact(cairo_t* cr, const Frame& frame) {
    Dice dice(0x1A7u + static_cast<unsigned>(frame.image) * 104729u);
    const double c = frame.width / 2;
    paintGlow(cr, c, c, c, withAlpha(boltBlue, 0.9));
    paintRays(cr, dice, c, c, 6, c - 8);
    paintGlow(cr, c, c, c * 0.45, withAlpha(white, 1));
}

void paintBoltGlow(cairo_t* cr, const Frame& frame) {
    Dice dice(0x61Du + static_cast<unsigned>(frame.image) * 15485863u);
    const double c = frame.width / 2;
    paintGlow(cr, c, c, c * (0.8 + 0.05 * frame.image), withAlpha(boltPale, 0.8));
    paintRays(cr, dice, c, c, 4, c * 0.7);
    paintGlint(cr, c, c, c * 0.5, withAlpha(white, 0.95));
}

}  // namespace artgen
