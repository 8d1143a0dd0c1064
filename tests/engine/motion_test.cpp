/*
 * Checks the two geometry helpers that need no world: stepping from one point toward another, and
 * the direction between two points. The first test walks each path to its end and counts the
 * steps, so a step that overshoots or stops just short shows up as a wrong count.
 */
#include <gtest/gtest.h>

#include "engine/motion.hpp"

namespace engine::test {
namespace {

TEST(Motion, StepTowardLandsExactlyOnTheTargetInWholeSteps) {
    struct Case {
        Point from, to;
        double step;
        int steps;  // how many steps reach the target
    };
    // The count is the distance over the step, rounded up: from 90, 90 to the origin is about
    // 127.3 pixels, which takes 15 steps of 9.
    const Case cases[] = {
        {{0, 0}, {100, 0}, 10, 10},       {{0, 0}, {30, 40}, 5, 10},       {{90, 90}, {0, 0}, 9, 15},
        {{0, 0}, {0, -95}, 10, 10},       {{12.5, 7}, {12.5, 7}, 3, 0},    {{0, 0}, {3, 4}, 100, 1},
        {{100, 200}, {190, 200}, 22.5, 4}, {{0, 0}, {90, 90}, 90 * 0.1, 15}, {{7, 3}, {7 + 90, 3 + 90 * 2}, 3, 68},
        // 450 and 1170 pixels: rounding on the way leaves a hair over one step before the last.
        {{90, 270}, {450, 540}, 9, 50},   {{0, 450}, {1080, 0}, 9, 130},   {{1440, 270}, {0, 1350}, 12, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.to.x) + ", " + std::to_string(c.to.y) + " by " + std::to_string(c.step));
        Point at = c.from;
        int steps = 0;
        // The comparison is exact, so the bound ends the loop if the target is never hit.
        while (!(at == c.to) && steps < 1000) {
            const Point next = stepToward(at, c.to, c.step);
            EXPECT_LE(pointDistance(at, next), c.step + 1e-9);
            at = next;
            ++steps;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(stepToward(at, c.to, c.step), c.to) << "it stays on the target";
    }
}

TEST(Motion, DirectionIsCounterClockwiseOnScreenFromZeroTo360) {
    struct Case {
        Point to;
        double degrees;
    };
    // Screen y grows downward, so 0, -10 lies straight up, at 90 degrees.
    const Case cases[] = {{{10, 0}, 0}, {{0, -10}, 90}, {{-10, 0}, 180}, {{0, 10}, 270}, {{10, 10}, 315}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(pointDirection({0, 0}, c.to), c.degrees);
}

}  // namespace
}  // namespace engine::test
