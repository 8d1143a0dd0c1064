#pragma once
#include <cmath>

namespace engine {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// One step straight toward a target by at most `step`, landing exactly on the
// target when it is nearer: the game compares positions with ==. Rounding in the steps
// before may leave a hair more than one step to go where the distance was a whole
// number of steps; that hair is landed on too, so the move takes its whole number of frames.
inline Point stepToward(Point from, Point to, double step) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double distance = std::hypot(dx, dy);
    if (distance <= step * (1 + 1e-9)) return to;
    return {from.x + dx / distance * step, from.y + dy / distance * step};
}

inline double pointDistance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Direction from a to b in degrees, counter-clockwise on screen (y grows downward), 0 up to 360.
inline double pointDirection(Point a, Point b) {
    double degrees = std::atan2(-(b.y - a.y), b.x - a.x) * 180.0 / M_PI;
    if (degrees < 0) degrees += 360.0;
    return degrees;
}

}  // namespace engine
