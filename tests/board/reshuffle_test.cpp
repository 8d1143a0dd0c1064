// A board left without a move: the controller's wait, the dissolve of its units
// and the re-deal, frame by frame from the first frame S after its scans are in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "board/obj_select.hpp"
#include "board/obj_tile.hpp"
#include "common/powerups.hpp"
#include "common/sprites.hpp"
#include "effects/blasts.hpp"
#include "effects/obj_effect.hpp"
#include "effects/obj_textup.hpp"
#include "shell/obj_stop.hpp"
#include "tests/effects/recorded_draws.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/busy_board.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {
namespace {

constexpr int cells = boardSize * boardSize;

// A board whose 49 scans are in and found no move: the decision wait starts in the
// first frame after it is set (frame S).
void deadBoardJudged(GameFixture& f) {
    f.startLiveBoard(6, deadBoard);
    // A count of zero moves is what condemns the board; with a move counted, the wait still runs
    // out but no reshuffle follows.
    f.g.countmove = 0;
}

// The same board with every unit carrying the strongest code, which a dissolve must not set off.
void deadBoardOfCrossBombs(GameFixture& f) {
    deadBoardJudged(f);
    for (Unit* u : f.units()) u->powerup = powerCrossBomb;
}

// ---------------------------------------------------------------- the decision wait

struct WaitStartCase {
    const char* name;
    // Runs on a live board whose 49 scans are in, just before the one frame that is judged.
    std::function<void(GameFixture&)> before;
    bool starts;
    friend void PrintTo(const WaitStartCase& c, std::ostream* out) { *out << c.name; }
};

class DecisionWaitStart : public ::testing::TestWithParam<WaitStartCase> {};

TEST_P(DecisionWaitStart, NeedsAllScansInNoRefillAndANewCycle) {
    GameFixture f;
    f.startLiveBoard(6, checkerBoard());
    GetParam().before(f);
    // Read after the case's change, because cycle_already_waited writes lopcheck itself and the
    // else branch must compare with that value.
    const int lopcheck = f.control()->lopcheck;
    f.runFrame();
    if (GetParam().starts) {
        EXPECT_EQ(f.control()->lopcheck, f.g.loopcheckmove);
        // Starting the wait does two things in one step: it records the cycle in lopcheck, so the
        // same cycle is not waited for twice, and sets alarm 3 to 15 frames. An alarm of -1 is one
        // that is not running.
        EXPECT_EQ(f.control()->alarm(3), 15);
    } else {
        EXPECT_EQ(f.control()->lopcheck, lopcheck);
        EXPECT_EQ(f.control()->alarm(3), -1);
    }
}

// The scan count must equal 49, so 50 fails just as 48 does. A wave or a swap does not delay the
// wait; those terms hold back the reshuffle that comes after it.
INSTANTIATE_TEST_SUITE_P(
    Reshuffle, DecisionWaitStart,
    ::testing::Values(
        WaitStartCase{"all_49_scanned", [](GameFixture&) {}, true},
        WaitStartCase{"48_scanned", [](GameFixture& f) { f.g.unitcheckmove = 48; }, false},
        WaitStartCase{"50_scanned", [](GameFixture& f) { f.g.unitcheckmove = 50; }, false},
        WaitStartCase{"refill_pending", [](GameFixture& f) { f.g.cre = 1; }, false},
        WaitStartCase{"wait_already_over", [](GameFixture& f) { f.g.movecheckall = 1; }, false},
        WaitStartCase{"cycle_already_waited",
                      [](GameFixture& f) { f.control()->lopcheck = f.g.loopcheckmove; }, false},
        WaitStartCase{"during_a_wave",
                      [](GameFixture& f) { f.g.destroyon = f.g.destroycount = 1; }, true},
        WaitStartCase{"during_a_swap", [](GameFixture& f) { f.g.moveon = 1; }, true}),
    CaseName());

TEST(Reshuffle, ABoardWithAHitIsNeverReshuffled) {
    GameFixture f;
    f.startLiveBoard(6, checkerBoard());  // its scans counted a move
    // Sixteen frames are S to S + 15, and the wait ends in the last of them.
    f.runFrames(16);
    ASSERT_EQ(f.g.movecheckall, 1);
    f.runFrames(600);
    EXPECT_EQ(f.g.unitre, 0);
    EXPECT_EQ(f.g.gamestart, 1);
    EXPECT_EQ(f.g.movecheckall, 1) << "until the next refill clears it";
    EXPECT_EQ(f.units().size(), static_cast<size_t>(cells));
}

// ---------------------------------------------------------------- the start

const BusyTerm aScanMissing{"a_scan_missing", [](GameFixture& f) { f.g.unitcheckmove = 48; },
                            [](GameFixture& f) { f.g.unitcheckmove = 49; }};
// The reshuffle wants lopcheck to equal loopcheckmove, meaning that the finished wait belongs to
// the current cycle. The value -1 breaks that match and the release restores it.
const BusyTerm waitForAnotherCycle{"wait_for_another_cycle", [](GameFixture& f) { f.control()->lopcheck = -1; },
                                   [](GameFixture& f) { f.control()->lopcheck = f.g.loopcheckmove; }};

class ReshuffleStart : public ::testing::TestWithParam<BusyTerm> {};

// Each term alone holds the reshuffle back past the wait's end; once it clears,
// the reshuffle starts in the controller's very next step.
TEST_P(ReshuffleStart, WaitsForEveryTermThenStartsAtOnce) {
    GameFixture f;
    deadBoardJudged(f);
    // The wait must already be running before the term is held: a missing scan or a pending refill
    // at S would keep the wait itself from starting, and the test would never reach the
    // reshuffle's own condition.
    f.runFrames(15);  // S .. S + 14
    ASSERT_EQ(f.g.movecheckall, 0);
    GetParam().hold(f);
    // These frames run from S + 15 to S + 54, so movecheckall has long been 1 while the held term
    // is the one thing still in the way.
    f.runFrames(40);  // the wait ends at S + 15
    EXPECT_EQ(f.g.movecheckall, 1);
    EXPECT_EQ(f.g.unitre, 0);
    GetParam().release(f);
    f.runFrame();
    EXPECT_EQ(f.g.unitre, 1);
    EXPECT_EQ(f.g.gamestart, 0);
    // The start uses up the wait's result, so the flag has to be earned again by a later wait.
    EXPECT_EQ(f.g.movecheckall, 0);
    EXPECT_EQ(f.g.playon, 0);
}

INSTANTIATE_TEST_SUITE_P(Reshuffle, ReshuffleStart,
                         ::testing::Values(boardNotLive, refillPending, unitsOwed, waveRunning, unitFalling,
                                           swapMoving, aScanMissing, waitForAnotherCycle),
                         CaseName());

// The swap's frame n is S + 11 + n, so it spans the wait's end at S + 15. From there movecheckall
// is 1 and moveon alone holds the reshuffle back, until frame 10 of the swap at S + 21.
TEST(Reshuffle, ASwapOnADeadBoardHoldsItBackUntilTheFirstUnitIsBack) {
    GameFixture f;
    deadBoardJudged(f);
    Unit* partner = f.unitAt(3, 3);  // it takes its steps before the first selected unit's
    const int cycle = f.g.loopcheckmove;
    f.runFrames(10);                 // S .. S + 9
    f.pointerAtCell(3, 4, true);
    f.runFrame();                    // S + 10: the first selection
    f.pointerAtCell(3, 3, true);
    f.runFrame();                    // S + 11: the second selection, the swap's frame 0
    ASSERT_EQ(f.g.moveon, 1);
    f.pointerUp();
    // Number of the frame last run, counted from S; the assertion on it also ends the loop if
    // moveon never clears.
    int back = 11;
    while (f.g.moveon == 1) {
        ASSERT_LT(back, 30);
        f.runFrame();
        ++back;
        EXPECT_EQ(f.g.unitre, 0) << "S + " << back;
        if (back >= 15) {
            EXPECT_EQ(f.g.movecheckall, 1) << "S + " << back;
        }
    }
    EXPECT_EQ(back, 21) << "the undone swap's first unit is back in the swap's frame 10";
    EXPECT_EQ(f.g.p2, 0);
    EXPECT_NE(partner->x, cellX(3)) << "the partner is still on its way back";
    // In S + 22 the reshuffle starts and the partner takes its last step home, both in one frame.
    f.runFrame();
    EXPECT_EQ(f.g.unitre, 1);
    EXPECT_EQ(partner->second, 0) << "it finishes its move back";
    EXPECT_EQ(partner->x, cellX(3));
    // The cycle number goes up when the re-deal starts, 15 frames before its first cell, so the
    // board is empty at this point unless a unit failed to dissolve.
    f.runUntil([&] { return f.g.loopcheckmove == cycle + 1; }, 60);
    EXPECT_TRUE(f.units().empty()) << "all 49 dissolved, the partner among them";
}

// A selection is not among the terms that delay a reshuffle. The unit is picked up in S + 10, and
// in S + 15 the globals drop it although the pointer is still down, while the obj_select instance
// lives on until the pointer goes up.
TEST(Reshuffle, AUnitHeldWhenTheWaitEndsIsLetGoButItsMarkerWaitsForTheRelease) {
    GameFixture f;
    deadBoardJudged(f);
    f.runFrames(10);
    f.pointerAtCell(2, 2, true);
    f.runFrame();
    Unit* held = f.unitAt(2, 2);
    ASSERT_EQ(f.g.select, 1);
    f.runFrames(5);  // S + 11 .. S + 15: the reshuffle starts
    ASSERT_EQ(f.g.unitre, 1);
    EXPECT_EQ(f.g.select, 0);
    EXPECT_EQ(f.g.unit, 0);
    EXPECT_EQ(f.g.playon, 0);
    EXPECT_EQ(f.count(obj_select::objectKind), 1);
    f.pointerAtCell(2, 3, true);  // the drag goes on onto a neighbour
    f.runFrame();
    EXPECT_EQ(f.g.moveon, 0) << "no swap: input is closed";
    EXPECT_EQ(f.g.select, 0);
    f.pointerUp();
    f.runFrame();
    EXPECT_EQ(f.count(obj_select::objectKind), 0);
    // The cell must carry the unit's own code after the release, not the code that marks a held
    // unit's cell.
    EXPECT_EQ(f.g.grid[2][2], held->unitid);
}

// ---------------------------------------------------------------- the dissolve and the re-deal

TEST(Reshuffle, ADeadBoardWaitsDissolvesAndIsDealtAgain) {
    // Counted from S, the timeline is: reshuffle 15, last unit dissolved 44, re-deal 45, first
    // cell 60, board live 108, scans in 111.
    GameFixture f;
    deadBoardJudged(f);
    f.runFrame();
    const int s = 0;  // the wait starts in this frame's step
    EXPECT_EQ(f.control()->lopcheck, f.g.loopcheckmove);
    f.runFrames(15);
    EXPECT_EQ(f.g.unitre, 1) << "reshuffle at S + 15";
    EXPECT_EQ(f.g.gamestart, 0);
    EXPECT_EQ(f.g.playon, 0);
    // Here -1 means not seen yet. The later milestones wait for the one before them, so that the
    // old board's units or its scan count of 49 cannot be taken for the new board's.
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
    // Six images at 0.2 a frame last 30 frames; the first of these is S + 15 itself, so the last
    // is S + 44.
    EXPECT_EQ(dissolved, s + 15 + 29);  // six images at 0.2 a frame
    EXPECT_EQ(redeal, dissolved + 1);
    EXPECT_EQ(firstCell, dissolved + 16);
    // The 49 cells take one frame each, so the last one lands 48 frames after the first: 16 + 48 =
    // 64.
    EXPECT_EQ(live, dissolved + 64);
    EXPECT_EQ(scanned, dissolved + 67);
    EXPECT_EQ(f.g.score, 0) << "dissolving units score nothing";
}

TEST(Reshuffle, ADissolvingBoardScoresNothingAndSetsOffNoPowerUp) {
    GameFixture f;
    deadBoardOfCrossBombs(f);
    bool blasted = false;
    // The condition is evaluated as the frames pass and blasted keeps what it saw, so a blast that
    // is gone again before the dissolve ends still counts.
    f.runUntil(
        [&] {
            blasted |= f.world.exists(obj_desvline::objectKind) || f.world.exists(obj_deshline::objectKind) ||
                       f.world.exists(obj_bomb9::objectKind);
            for (std::int64_t shown : f.popupPoints()) EXPECT_EQ(shown, 0);
            return f.g.unitdesre == 49;
        },
        100);
    EXPECT_FALSE(blasted);
    EXPECT_EQ(f.count(obj_textup::objectKind), 49);
    EXPECT_EQ(f.g.score, 0);
    // Dissolved units are not owed to a refill; the re-deal replaces them. If they were counted
    // here, the board would be filled by two mechanisms.
    EXPECT_EQ(f.g.unitcre, 0);
    EXPECT_EQ(f.g.destroycount, 0);
    EXPECT_EQ(f.g.destroyon, 0);
}

// Every unit leaves a pop-up of 0 that rises one pixel a frame, and no burst.
TEST(Reshuffle, EveryUnitLeavesAPopupOfZeroAndSetsNothingOff) {
    GameFixture f;
    deadBoardOfCrossBombs(f);
    // The units dissolve in step, so the first frame that shows a pop-up must already show all 49.
    f.runUntil([&] { return f.count(obj_textup::objectKind) > 0; }, 100);
    EXPECT_EQ(f.popupPoints(), std::vector<std::int64_t>(49, 0));
    EXPECT_EQ(f.count(obj_effect::objectKind), 0);
    for (const engine::ObjectKind* kind : {&obj_desvline::objectKind, &obj_deshline::objectKind,
                                           &obj_bomb9::objectKind, &obj_effectbomb::objectKind})
        EXPECT_EQ(f.count(*kind), 0) << kind->name;

    // The pop-ups of column 3, one a row: each a lone 0 at x + 20.
    for (int frame = 0; frame < 15; ++frame) {
        // The order of the draws is not part of the rule, hence the sort; expected is built from
        // the top row down and is ascending already. Comparing whole lists also catches a missing
        // or an extra draw at this x.
        std::vector<double> ys, expected;
        for (const auto& draw : spriteDraws(f.canvas, spr_scoreday))
            if (draw.x == cellX(3) + 20) ys.push_back(draw.y);
        for (int row = 0; row < boardSize; ++row) expected.push_back(cellY(row) - frame);
        std::sort(ys.begin(), ys.end());
        EXPECT_EQ(ys, expected) << "frame " << frame;
        // Run after the check, so frame 0 is the one in which the pop-ups appear. They are seen in
        // 15 frames, risen by 0 to 14 pixels, and are gone after the next.
        f.runFrame();
    }
    EXPECT_EQ(f.count(obj_textup::objectKind), 0);
}

TEST(Reshuffle, TheRedealDealsTheSameLevelAgainOverNewTiles) {
    GameFixture f;
    deadBoardJudged(f);
    const std::int64_t target = f.g.target;
    const int tiles = f.count(obj_tile::objectKind);
    f.runUntil([&] { return f.g.unitre == 1; }, 20);
    // Wiped once the reshuffle has begun, so the old value can return only if the re-deal computes
    // it again.
    f.g.target = 0;
    // The start of the reshuffle set gamestart to 0, so a 1 here belongs to the new board.
    f.runUntil([&] { return f.g.gamestart == 1; }, 200);
    EXPECT_EQ(f.g.target, target);
    EXPECT_EQ(f.g.numberunit, 6);
    EXPECT_EQ(f.count(obj_tile::objectKind), tiles + cells) << "the earlier tiles stay";
    EXPECT_EQ(f.units().size(), static_cast<size_t>(cells));
    EXPECT_EQ(f.control()->xx, 60);
    EXPECT_EQ(f.control()->yy, 340);
}

// ---------------------------------------------------------------- the level end meanwhile

struct ReshufflePhaseCase {
    const char* name;
    int framesAfterReshuffle;  // when the time runs out
    // Confirms that the frame count really lands in the named phase; if the timings change, the
    // case fails instead of quietly testing another phase.
    std::function<bool(const GameFixture&)> inPhase;
    friend void PrintTo(const ReshufflePhaseCase& c, std::ostream* out) { *out << c.name; }
};

class LevelEndInReshuffle : public ::testing::TestWithParam<ReshufflePhaseCase> {};

TEST_P(LevelEndInReshuffle, ComesAtTheNextStepAndOnlyOnce) {
    GameFixture f;
    deadBoardJudged(f);
    f.runUntil([&] { return f.g.unitre == 1; }, 20);
    f.runFrames(GetParam().framesAfterReshuffle);
    ASSERT_EQ(f.g.gamestart, 0);
    ASSERT_TRUE(GetParam().inPhase(f));
    f.g.time = 0;
    f.runFrame();
    EXPECT_EQ(f.count(obj_stop::objectKind), 1);
    // Even in the earliest case these frames end at S + 120, beyond S + 108, where an undisturbed
    // re-deal goes live, so a second level end triggered by the new board would show up.
    f.runFrames(100);
    EXPECT_EQ(f.count(obj_stop::objectKind), 1);
}

// Both halves are needed: unitre alone does not show that units are left, and units are also
// present during the re-deal.
bool dissolving(const GameFixture& f) { return f.g.unitre == 1 && !f.units().empty(); }

// The 49 units dissolve in 30 frames, the re-deal starts one frame later and
// places its first cell 15 frames after that.
INSTANTIATE_TEST_SUITE_P(
    Reshuffle, LevelEndInReshuffle,
    ::testing::Values(ReshufflePhaseCase{"early_in_the_dissolve", 4, dissolving},
                      ReshufflePhaseCase{"while_dissolving", 10, dissolving},
                      ReshufflePhaseCase{"before_the_redeal", 35,
                                         [](const GameFixture& f) { return f.g.unitre == 0 && f.units().empty(); }},
                      ReshufflePhaseCase{"during_the_redeal", 60,
                                         [](const GameFixture& f) {
                                             // Sixty frames after S + 15 is S + 75; with the first
                                             // cell at S + 60, 16 units are down by then.
                                             const size_t dealt = f.units().size();
                                             return dealt > 0 && dealt < cells;
                                         }}),
    CaseName());

}  // namespace
}  // namespace game::test
