/*
 * Pins down, to the frame, when units scan for moves after a deal or a refill, when the clock
 * ticks and when a level ends by time or by a full bar. The game tests build a GameFixture, deal
 * or lay out a board, set global counters to put it in the wanted state, then run frames and
 * compare. A level ends in a step in which the board is idle, so holding one busy term delays the
 * end without stopping the clock. The last test calls the bar's arithmetic directly and needs no
 * game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <vector>

#include "board/progress_bar.hpp"
#include "shell/obj_stop.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/busy_board.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {
namespace {

bool levelEnded(const GameFixture& f) { return f.world.exists(obj_stop::objectKind); }

// The wait for the no-move decision starts in frame 52, in which the 49 scans come in, and takes
// 15 frames: 52 + 15 = 67. movecheckall must still be 0 at 66.
TEST(ScanCycle, AfterTheDealEveryUnitScansThreeFramesLaterAndTheWaitEndsAt67) {
    GameFixture f(3);
    f.startPlay(6);
    f.runFrames(51);
    for (Unit* u : f.units()) EXPECT_EQ(u->checkok, 0);
    f.runFrame();
    ASSERT_EQ(f.roomFrame(), 52u);
    EXPECT_EQ(f.g.unitcheckmove, 49);
    for (Unit* u : f.units()) EXPECT_EQ(u->checkok, 1);
    EXPECT_EQ(f.control()->lopcheck, 0);
    f.runFrames(14);
    EXPECT_EQ(f.g.movecheckall, 0);
    f.runFrame();
    EXPECT_EQ(f.roomFrame(), 67u);
    EXPECT_EQ(f.g.movecheckall, 1);
}

TEST(ScanCycle, AfterARefillEndUnitsThatDidNotFallScanAtEPlus3AndTheOthersAtEPlus4) {
    GameFixture f;
    auto rows = checkerBoard();
    rows[0][6] = rows[0][3] = '.';
    f.startLiveBoard(6, rows);
    // Kept from before the refill, since the units it creates are told from the earlier ones by
    // not being in this list.
    const auto old = f.units();
    f.g.unitcre = 2;
    f.g.cre = 1;
    std::map<const Unit*, int> scannedAt;
    int refillEnd = -1;
    for (int t = 0; t < 30; ++t) {
        f.runFrame();
        if (refillEnd < 0 && f.g.cre == 0) refillEnd = t;
        for (Unit* u : f.units()) {
            // Records the first frame after the refill's end in which the unit's flag is up; the
            // end frame itself is left out, and count() keeps later frames from overwriting the
            // entry.
            if (refillEnd >= 0 && t > refillEnd && u->checkok == 1 && !scannedAt.count(u)) scannedAt[u] = t;
        }
    }
    ASSERT_GE(refillEnd, 0);
    for (Unit* u : f.units()) {
        const bool fresh = std::find(old.begin(), old.end(), u) == old.end();
        ASSERT_TRUE(scannedAt.count(u));
        // Units created by the refill scan three frames after its end, those that were there
        // before it four.
        EXPECT_EQ(scannedAt[u] - refillEnd, fresh ? 3 : 4) << "unit at " << u->uv << "," << u->uh;
    }
    EXPECT_EQ(f.g.unitcheckmove, 49);
}

TEST(LevelClock, TheFirstTickComesAtFrame60) {
    GameFixture f;
    f.startPlay(1);
    f.runFrames(59);
    EXPECT_EQ(f.g.time, 99);
    f.runFrame();
    EXPECT_EQ(f.roomFrame(), 60u);
    EXPECT_EQ(f.g.time, 98);
    f.runFrames(60);
    EXPECT_EQ(f.g.time, 97);
}

TEST(LevelEnd, AnIdleBoardEndsTheLevelInTheStepOfThe99thTick) {
    GameFixture f;
    f.startLiveBoard(6, checkerBoard());
    f.runUntil([&] { return f.roomFrame() == 99 * 60 - 1; }, 99 * 60);
    EXPECT_EQ(f.g.time, 1);
    EXPECT_FALSE(levelEnded(f));
    f.runFrame();
    EXPECT_EQ(f.g.time, 0);
    EXPECT_EQ(f.count(obj_stop::objectKind), 1);
}

class LevelEndWaits : public ::testing::TestWithParam<BusyTerm> {};

TEST_P(LevelEndWaits, ForAnIdleBoardEvenFarBelowZero) {
    GameFixture f;
    f.startLiveBoard(6, checkerBoard());
    f.g.time = 0;
    GetParam().hold(f);
    // At least three 60-frame ticks pass here, so the time falls from 0 below -2 while the term is
    // held.
    f.runFrames(200);
    EXPECT_FALSE(levelEnded(f));
    EXPECT_LT(f.g.time, -2);
    GetParam().release(f);
    f.runFrame();
    EXPECT_EQ(f.count(obj_stop::objectKind), 1);
}

INSTANTIATE_TEST_SUITE_P(LevelEnd, LevelEndWaits,
                         ::testing::Values(unitFalling, swapMoving, refillPending, unitsOwed, waveRunning),
                         CaseName());

TEST(LevelEnd, TheTimeRunsOutDuringAWaveAndGoesOnBelowZeroUntilTheBoardIsIdle) {
    GameFixture f;
    // A wave with one mark left and the destroyed unit's top cell empty.
    f.startLiveBoard(6, withCells(checkerBoard(), {{0, 3, '.'}}));
    f.g.destroyon = f.g.destroycount = 1;
    f.g.unitcre = 1;
    f.g.time = 1;
    const std::vector<int> expected{0, -1, -2, -3};
    std::vector<int> ticks;
    // Counts in room frames, as the clock does, so the ticks fall at 60, 120, 180 and 240 even if
    // the setup has used a few frames.
    for (std::uint64_t frame = f.roomFrame() + 1; frame <= 240; ++frame) {
        f.runFrame();
        if (frame % 60 == 0) ticks.push_back(f.g.time);
    }
    EXPECT_EQ(ticks, expected);
    EXPECT_FALSE(levelEnded(f));
    f.g.destroycount = 0;  // the last mark is cleared: the wave ends, the refill follows
    // The wave ends in the first of these frames and the spawn scheduled there comes three later,
    // in the fourth, together with the refill's end.
    f.runFrames(3);
    EXPECT_FALSE(levelEnded(f)) << "the refill is pending";
    f.runFrame();
    EXPECT_TRUE(levelEnded(f)) << "the step of the refill end";
    EXPECT_EQ(f.g.time, -3);
}

struct FullBarCase {
    const char* name;
    int levelp;
    int belowTarget;
    bool timeOutFirst;  // the time has run out, on a busy board, before the bar fills
    int heldBusy;       // frames the board stays busy after the bar has filled
    bool won;
    friend void PrintTo(const FullBarCase& c, std::ostream* out) { *out << c.name; }
};

class FullBar : public ::testing::TestWithParam<FullBarCase> {};

// 500 steps of 0.002 fill the bar from empty.
TEST_P(FullBar, PaysOnlyTheTicksLeftWhenItFillsAndTheLevelEndsInTheNextIdleStep) {
    const FullBarCase& c = GetParam();
    GameFixture f;
    f.startLiveBoard(c.levelp, checkerBoard());
    const obj_control* control = f.control();  // the level end deactivates it
    const std::int64_t score = f.g.target - c.belowTarget;
    f.g.score = score;
    if (c.timeOutFirst) f.g.time = 0;
    if (c.timeOutFirst || c.heldBusy > 0) {
        f.g.unitcre = 1;  // owed units with no empty top cell keep the board busy
        f.g.cre = 1;
    }
    for (int step = 1; step < 500; ++step) f.runFrame();
    EXPECT_EQ(f.g.score, score) << "499 steps do not fill the bar";
    const int ticksLeft = f.g.time;
    f.runFrame();
    const std::int64_t paid = score + (c.timeOutFirst ? 0 : std::int64_t{ticksLeft} * 50 * c.levelp);
    EXPECT_EQ(f.g.score, paid);
    EXPECT_EQ(f.g.time, 0);
    EXPECT_FALSE(levelEnded(f));
    for (int frame = 1; frame <= c.heldBusy; ++frame) {
        f.runFrame();
        // 200 busy frames hold at least three ticks, each of which would take the time to -1 if
        // the full bar did not reset it.
        ASSERT_EQ(f.g.time, 0) << "each tick is set back to 0";
        EXPECT_EQ(f.g.score, paid) << "paid once";
        EXPECT_FALSE(levelEnded(f));
    }
    f.g.unitcre = f.g.cre = 0;
    f.runFrame();
    ASSERT_TRUE(levelEnded(f));
    EXPECT_EQ(f.count(obj_stop::objectKind), 1);
    // At level 3 the score already stands at the target and wins without a bonus; at level 15, ten
    // below, it needs the ticks paid out, so running out of time first loses.
    EXPECT_EQ(f.g.levelp, c.won ? c.levelp + 1 : c.levelp) << "won levels move on";
    EXPECT_EQ(control->sbar, 0) << "the bar is emptied at the level end";
    EXPECT_EQ(control->fbar, 0);
}

INSTANTIATE_TEST_SUITE_P(
    LevelEnd, FullBar,
    ::testing::Values(FullBarCase{"level_3_at_the_target_with_ticks_left", 3, 0, false, 0, true},
                      FullBarCase{"level_3_at_the_target_on_a_busy_board", 3, 0, false, 200, true},
                      FullBarCase{"level_3_at_the_target_after_the_time_ran_out", 3, 0, true, 20, true},
                      FullBarCase{"level_15_ten_below_with_ticks_left", 15, 10, false, 0, true},
                      FullBarCase{"level_15_ten_below_after_the_time_ran_out", 15, 10, true, 0, false},
                      FullBarCase{"level_35_twenty_below_with_ticks_left", 35, 20, false, 0, true}),
    CaseName());

TEST(LevelEnd, Level14TenBelowTheTargetNeverFillsTheBar) {
    GameFixture f;
    f.startLiveBoard(14, checkerBoard());
    f.g.score = f.g.target - 10;
    f.runFrames(700);
    EXPECT_EQ(f.g.score, f.g.target - 10);
    EXPECT_LT(f.control()->sbar, 1);
    EXPECT_GT(f.g.time, 0) << "the timer runs on";
}

// The lowest multiple of 10 that fills the bar, by level: the target itself for
// levels 1 to 14, ten less for 15 to 34, twenty less for 35 to 54, thirty less for 55 to 74.
TEST(ProgressBar, TheLowestScoresThatFillTheBar) {
    auto fills = [](std::int64_t score, std::int64_t target) {
        double sbar = 0;
        for (int n = 0; n < 500; ++n) sbar = barStep(sbar, progressOf(score, target));
        return barFull(sbar);
    };
    for (int level = 1; level <= 74; ++level) {
        // The dividing line is 0.998 of the target: level 14 has 5000, and 4990 is 0.998 of it and
        // fails, while level 15 has 5250, and 5240 is 0.9981 and fills the bar.
        const std::int64_t target = 1500 + 250 * level;
        const std::int64_t less = level <= 14 ? 0 : level <= 34 ? 10 : level <= 54 ? 20 : 30;
        EXPECT_TRUE(fills(target - less, target)) << "level " << level;
        EXPECT_FALSE(fills(target - less - 10, target)) << "level " << level;
    }
    double sbar = 0;
    // A progress of 2 is far beyond a full bar, so the step size alone sets the pace and the 500th
    // step is the one that fills it.
    for (int n = 0; n < 499; ++n) sbar = barStep(sbar, 2);
    EXPECT_FALSE(barFull(sbar));
    EXPECT_TRUE(barFull(barStep(sbar, 2)));
}

}  // namespace
}  // namespace game::test
