#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/progress_bar.hpp"
#include "shell/obj_stop.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::testing {
namespace {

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
    const auto old = f.units();
    f.g.unitcre = 2;
    f.g.cre = 1;
    std::map<const Unit*, int> scannedAt;
    int refillEnd = -1;
    for (int t = 0; t < 30; ++t) {
        f.runFrame();
        if (refillEnd < 0 && f.g.cre == 0) refillEnd = t;
        for (Unit* u : f.units()) {
            if (refillEnd >= 0 && t > refillEnd && u->checkok == 1 && !scannedAt.count(u)) scannedAt[u] = t;
        }
    }
    ASSERT_GE(refillEnd, 0);
    for (Unit* u : f.units()) {
        const bool fresh = std::find(old.begin(), old.end(), u) == old.end();
        ASSERT_TRUE(scannedAt.count(u));
        EXPECT_EQ(scannedAt[u] - refillEnd, fresh ? 3 : 4) << "unit at " << u->uv << "," << u->uh;
    }
    EXPECT_EQ(f.g.unitcheckmove, 49);
}

TEST(Reshuffle, ADeadBoardWaitsDissolvesAndIsDealtAgain) {
    GameFixture f;
    f.startLiveBoard(6, deadBoard);
    f.g.countmove = 0;  // its 49 scans found nothing
    f.runFrame();
    const int s = 0;  // the wait starts in this frame's step
    EXPECT_EQ(f.control()->lopcheck, f.g.loopcheckmove);
    f.runFrames(15);
    EXPECT_EQ(f.g.unitre, 1) << "reshuffle at S + 15";
    EXPECT_EQ(f.g.gamestart, 0);
    EXPECT_EQ(f.g.playon, 0);
    int dissolved = -1, redeal = -1, firstCell = -1, live = -1, scanned = -1;
    const int cycle = f.g.loopcheckmove;
    for (int t = s + 16; t < s + 200 && scanned < 0; ++t) {
        f.runFrame();
        if (dissolved < 0 && f.g.unitdesre == 49) dissolved = t;
        if (redeal < 0 && f.g.loopcheckmove == cycle + 1) redeal = t;
        if (firstCell < 0 && redeal >= 0 && !f.units().empty()) firstCell = t;
        if (live < 0 && firstCell >= 0 && f.g.gamestart == 1) live = t;
        if (scanned < 0 && live >= 0 && f.g.unitcheckmove == 49) scanned = t;
    }
    EXPECT_EQ(dissolved, s + 15 + 29);  // six images at 0.2 a frame
    EXPECT_EQ(redeal, dissolved + 1);
    EXPECT_EQ(firstCell, dissolved + 16);
    EXPECT_EQ(live, dissolved + 64);
    EXPECT_EQ(scanned, dissolved + 67);
    EXPECT_EQ(f.g.score, 0) << "dissolving units score nothing";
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

TEST(LevelClock, AFullBarPaysTheTimeLeftOnceThenTheLevelEnds) {
    GameFixture f;
    f.startPlay(3);
    f.runFrames(49);
    f.setBoard(checkerBoard());
    f.g.score = f.g.target;
    int paidAt = -1;
    std::int64_t before = f.g.score;
    int timeAtPay = 0;
    for (int t = 0; t < 600 && paidAt < 0; ++t) {
        timeAtPay = f.g.time;
        f.runFrame();
        if (f.g.score != before) paidAt = t;
    }
    ASSERT_EQ(paidAt, 499) << "500 steps of 0.002 from an empty bar";
    EXPECT_EQ(f.g.score - before, static_cast<std::int64_t>(timeAtPay) * 50 * 3);
    EXPECT_EQ(f.g.time, 0);
    EXPECT_FALSE(f.world.exists(obj_stop::objectKind));
    f.runFrame();
    EXPECT_TRUE(f.world.exists(obj_stop::objectKind)) << "the level ends in the next idle step";
    EXPECT_EQ(f.count(obj_stop::objectKind), 1);
}

TEST(LevelClock, OnABusyBoardTheBonusIsPaidOnceAndTheTimeHeldAtZero) {
    GameFixture f;
    f.startLiveBoard(3, checkerBoard());
    f.g.unitcre = 1;  // units still owed keep the board busy: no level end yet
    f.g.cre = 1;
    f.g.score = f.g.target;
    f.runFrames(500);
    const std::int64_t paid = f.g.score;
    ASSERT_GT(paid, f.g.target);
    for (int t = 0; t < 200; ++t) {
        f.runFrame();
        ASSERT_EQ(f.g.time, 0) << "each tick is set back to 0";
    }
    EXPECT_EQ(f.g.score, paid);
    EXPECT_FALSE(f.world.exists(obj_stop::objectKind));
}

TEST(LevelClock, NoBonusWhenTheBarFillsAfterTheTimeIsOut) {
    GameFixture f;
    f.startPlay(3);
    f.runFrames(49);
    f.setBoard(checkerBoard());
    f.g.time = 0;
    f.g.unitcre = 1;  // units still owed keep the board busy: no level end yet
    f.g.cre = 1;
    f.g.score = f.g.target;
    f.runFrames(520);
    EXPECT_EQ(f.g.score, f.g.target);
    EXPECT_LE(f.g.time, 0);
    EXPECT_FALSE(f.world.exists(obj_stop::objectKind));
}

TEST(LevelClock, TheLevelEndsOnceAlsoWhileAReshuffleDissolvesTheBoard) {
    GameFixture f;
    f.startLiveBoard(6, deadBoard);
    f.g.countmove = 0;
    f.runFrames(20);
    ASSERT_EQ(f.g.unitre, 1);
    f.g.time = 0;
    f.runFrame();
    EXPECT_EQ(f.count(obj_stop::objectKind), 1);
    f.runFrames(100);
    EXPECT_EQ(f.count(obj_stop::objectKind), 1);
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
        const std::int64_t target = 1500 + 250 * level;
        const std::int64_t less = level <= 14 ? 0 : level <= 34 ? 10 : level <= 54 ? 20 : 30;
        EXPECT_TRUE(fills(target - less, target)) << "level " << level;
        EXPECT_FALSE(fills(target - less - 10, target)) << "level " << level;
    }
    double sbar = 0;
    for (int n = 0; n < 499; ++n) sbar = barStep(sbar, 2);
    EXPECT_FALSE(barFull(sbar));
    EXPECT_TRUE(barFull(barStep(sbar, 2)));
}

}  // namespace
}  // namespace game::testing
