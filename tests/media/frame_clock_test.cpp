/*
 * Feeds a FrameClock made-up turn lengths, so no test waits or reads a real clock, and checks how
 * many logic steps each turn owes.
 */
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdl/frame_clock.hpp"

namespace {

using namespace std::chrono_literals;
using engine::FrameClock;

struct ClockCase {
    const char* name;
    std::vector<std::chrono::nanoseconds> turns;  // time since the previous loop turn
    // Needs one entry for each turn, since the two lists are compared whole.
    std::vector<int> steps;                       // logic steps each turn runs
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name; }

// A step lasts a sixtieth of a second, which is no whole number of nanoseconds. In
// SlowTurnsRunSeveralSteps the first three turns add up to 50 ms, exactly three steps, so a step
// rounded up to 16'666'667ns would come up one short.
const std::vector<ClockCase> clockCases{
    {"OneStepPerSixtiethOfASecond", {16'666'667ns, 16'666'667ns, 16'666'667ns}, {1, 1, 1}},
    {"LeftoverTimeCarriesOver", {10ms, 10ms, 10ms, 10ms}, {0, 1, 0, 1}},
    {"SlowTurnsRunSeveralSteps", {16ms, 17ms, 17ms, 50ms}, {0, 1, 2, 3}},
    {"FastScreenDrawsWithoutSteps", {7ms, 7ms, 7ms}, {0, 0, 1}},
    {"StallRunsAtMostTheCapAndDropsTheRest", {1s, 0ms, 17ms}, {FrameClock::maxStepsPerTurn, 0, 1}},
    {"ExactlyTheCapRunsItAll", {83'333'334ns, 16ms}, {5, 0}},
    {"ClockGoingBackOwesNothing", {10ms, -1s, 10ms}, {0, 0, 1}},
};

class FrameClockTest : public testing::TestWithParam<ClockCase> {};

TEST_P(FrameClockTest, StepsPerTurn) {
    FrameClock clock;
    std::vector<int> steps;
    for (const auto elapsed : GetParam().turns) steps.push_back(clock.advance(elapsed));
    EXPECT_EQ(steps, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Clock, FrameClockTest, testing::ValuesIn(clockCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FrameClock, KeepsSixtyStepsASecondOverAMinuteOfUnevenTurns) {
    FrameClock clock;
    int steps = 0;
    const std::chrono::nanoseconds pattern[] = {5ms, 21ms, 16ms, 9ms, 33ms, 16ms};  // 100 ms
    // 600 rounds of 100 ms make 60 s. With the step rounded up to 16'666'667ns, 3600 steps would
    // need 1200 ns more than that, and the last would be missing.
    for (int turn = 0; turn < 600 * 6; ++turn) steps += clock.advance(pattern[turn % 6]);
    EXPECT_EQ(steps, 60 * engine::stepsPerSecond);
}

}  // namespace
