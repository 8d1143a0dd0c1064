#include <chrono>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/frame_clock.hpp"

namespace engine::test {
namespace {

using namespace std::chrono_literals;
using engine::FrameClock;
using engine::TurnPacing;

struct ClockCase {
    const char* name;
    std::vector<std::chrono::nanoseconds> turns;  // time since the previous loop turn
    std::vector<int> steps;                       // logic steps each turn runs
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name; }

// Timer-paced turns: the clock starts half a step into its first step.
const std::vector<ClockCase> clockCases{
    {"OneStepPerSixtiethOfASecond", {16'666'667ns, 16'666'667ns, 16'666'667ns}, {1, 1, 1}},
    {"LeftoverTimeCarriesOver", {10ms, 10ms, 10ms, 10ms}, {1, 0, 1, 0}},
    {"SlowTurnsRunSeveralSteps", {16ms, 17ms, 17ms, 50ms}, {1, 1, 1, 3}},
    {"FastScreenDrawsWithoutSteps", {7ms, 7ms, 7ms}, {0, 1, 0}},
    {"StallRunsAtMostTheCapAndDropsTheRest", {1s, 0ms, 17ms}, {FrameClock::maxStepsPerTurn, 0, 1}},
    {"ExactlyTheCapRunsItAll", {83'333'334ns, 16ms}, {5, 1}},
    {"ClockGoingBackOwesNothing", {10ms, -1s, 10ms}, {1, 0, 0}},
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
    for (int turn = 0; turn < 600 * 6; ++turn) steps += clock.advance(pattern[turn % 6]);
    EXPECT_EQ(steps, 60 * engine::stepsPerSecond);
}

// What a screen of one refresh rate gets over 6,000 turns whose measured length
// jitters evenly by up to 0.4 ms either way.
struct ScreenCase {
    const char* name;
    double hertz;
    int fewest, most;      // steps in any one turn
    int longestWait;       // turns in a row without a step, at most
    double stepsPerTurn;   // on average over the run
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class ScreenPacing : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenPacing, StepsComeEvenlyWithoutBursts) {
    const ScreenCase& c = GetParam();
    constexpr int turns = 6000;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> jitter(-400'000, 400'000);
    const double period = 1e9 / c.hertz;
    FrameClock clock;
    double last = 0;
    int total = 0, fewest = 100, most = 0, waiting = 0, longestWait = 0;
    for (int turn = 1; turn <= turns; ++turn) {
        const double at = turn * period + jitter(random);  // jitter of each moment, so it never adds up
        const int steps = clock.advance(std::chrono::nanoseconds(std::llround(at - last)), TurnPacing::ByScreen);
        last = at;
        total += steps;
        fewest = std::min(fewest, steps);
        most = std::max(most, steps);
        waiting = steps == 0 ? waiting + 1 : 0;
        longestWait = std::max(longestWait, waiting);
    }
    EXPECT_EQ(fewest, c.fewest);
    EXPECT_EQ(most, c.most);
    EXPECT_EQ(longestWait, c.longestWait);
    EXPECT_NEAR(double(total) / turns, c.stepsPerTurn, 1.5 / turns);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, ScreenPacing,
    testing::Values(ScreenCase{"At60Hz", 60, 1, 1, 0, 1.0},
                    // Counted as 60 Hz: one step a refresh, the game 0.1 % slow.
                    ScreenCase{"At59_94Hz", 59.94, 1, 1, 0, 1.0},
                    ScreenCase{"At30Hz", 30, 2, 2, 0, 2.0},
                    ScreenCase{"At75Hz", 75, 0, 1, 1, 0.8},
                    ScreenCase{"At120Hz", 120, 0, 1, 1, 0.5},
                    ScreenCase{"At144Hz", 144, 0, 1, 2, 60.0 / 144},
                    // Its turns count as they are: now and then a step comes one refresh late.
                    ScreenCase{"At240Hz", 240, 0, 1, 4, 0.25}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FrameClock, At120HzEveryOtherTurnSteps) {
    FrameClock clock;
    std::mt19937 random(5);
    std::uniform_real_distribution<double> jitter(-400'000, 400'000);
    std::string pattern;
    double last = 0;
    for (int turn = 1; turn <= 400; ++turn) {
        const double at = turn * 1e9 / 120 + jitter(random);
        pattern += char('0' + clock.advance(std::chrono::nanoseconds(std::llround(at - last)), TurnPacing::ByScreen));
        last = at;
    }
    // After the first few turns, while the leftover moves to its middle, it alternates.
    EXPECT_EQ(pattern.find("00", 8), std::string::npos) << pattern;
    EXPECT_EQ(pattern.find("11", 8), std::string::npos) << pattern;
}

TEST(FrameClock, TimerPacedTurnsThatWaitForTheNextStepRunOneEachAndKeepTime) {
    // Waits are whole milliseconds, as an event wait with a timeout takes them, and
    // wake up to 0.3 ms late; a few turns are woken early by input events.
    FrameClock clock;
    std::mt19937 random(3);
    std::uniform_real_distribution<double> late(0, 300'000);
    std::uniform_int_distribution<int> event(0, 49);
    double now = 0;
    int steps = 0, woken = 0;
    for (int turn = 0; turn < 6000; ++turn) {
        double wait = std::round(double(clock.untilNextTurn().count()) / 1e6) * 1e6 + late(random);
        const bool early = event(random) == 0;
        if (early) wait /= 3;
        now += wait;
        const int ran = clock.advance(std::chrono::nanoseconds(std::llround(wait)));
        if (early) ++woken;
        else EXPECT_EQ(ran, 1) << "turn " << turn;
        steps += ran;
    }
    EXPECT_GT(woken, 0);
    EXPECT_NEAR(steps, now / 1e9 * engine::stepsPerSecond, 1.0) << "real time, no drift";
}

TEST(FrameClock, TheNextTurnIsDueInTheMiddleOfTheNextStep) {
    FrameClock clock;
    EXPECT_EQ(clock.untilNextTurn(), 16'666'666ns) << "a fresh clock is half a step in";
    clock.advance(10ms);  // 1.1 steps owed: one runs, a tenth is left
    EXPECT_EQ(clock.untilNextTurn(), 23'333'333ns);
}

}  // namespace

}  // namespace engine::test
