// The unit objects frame by frame: selection, the swap's two paths, marking,
// falling and destruction in the states that the other board tests leave out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "board/line_rule.hpp"
#include "board/obj_select.hpp"
#include "board/unit_objects.hpp"
#include "effects/blasts.hpp"
#include "effects/obj_effect.hpp"
#include "effects/obj_textup.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/drag_steps.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::testing {
namespace {

// A unit put into an empty cell as the deal or the refill would, after the
// units already there in the engine's order, at rest and scanned.
Unit& placeUnit(GameFixture& f, int kind, int row, int column) {
    // The kind and the cell go into the globals and the grid before the unit is made. The cell
    // must be empty, because its old code is overwritten.
    f.g.nameunit = kind;
    f.g.vline = row;
    f.g.hline = column;
    f.g.grid[row][column] = kind;
    Unit& u = createUnit(f.game, kind, cellX(column), cellY(row));
    u.movecheck = 0;
    // Together with checkok this says that the unit was scanned in the current cycle; without a
    // scan a touch would not select it.
    u.icheck = f.g.loopcheckmove;
    u.checkok = 1;
    return u;
}

// The scores stand in the order in which the world lists the popups. The test of the blast after a
// wave needs new popups to come after the older ones.
std::vector<std::int64_t> popups(const GameFixture& f) {
    std::vector<std::int64_t> shown;
    f.world.forEach(obj_textup::objectKind,
                    [&](engine::Instance& i) { shown.push_back(static_cast<obj_textup&>(i).scoreup); });
    return shown;
}

// ---- selection ----

struct HeldCase {
    // One case spoils a single term of the selection's condition on a board that is otherwise
    // ready, so a refusal can only come from that term.
    const char* name;
    std::function<void(GameFixture&, Unit&)> set;
    bool selects;
    friend void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }
};

// The leading :: is needed: inside game::testing a plain testing would name this namespace, not
// GoogleTest's.
class HeldGuard : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldGuard, ATouchSelectsOnlyWhenEveryTermHolds) {
    GameFixture f;
    liveBoard(f, checkerBoard());
    Unit& u = *f.unitAt(3, 3);
    // The term is spoiled before the touch and before the only frame that runs, so the unit's step
    // sees both at once.
    GetParam().set(f, u);
    f.pointerAtCell(3, 3, true);
    f.runFrame();
    EXPECT_EQ(f.g.select, GetParam().selects ? 1 : 0);
    // A refused touch must leave the cell's kind in place; a selection replaces it with the code
    // firstSelected.
    EXPECT_EQ(f.g.grid[3][3], GetParam().selects ? firstSelected : u.unitid);
}

// The first case spoils nothing and must select. It proves that the touch works at all, without
// which the refusals would mean little.
INSTANTIATE_TEST_SUITE_P(
    Terms, HeldGuard,
    ::testing::Values(
        HeldCase{"all_hold", [](GameFixture&, Unit&) {}, true},
        HeldCase{"falling_itself", [](GameFixture&, Unit& u) { u.movestep = 1; }, false},
        HeldCase{"second_selected", [](GameFixture&, Unit& u) { u.move = 1; }, false},
        HeldCase{"swap_moving", [](GameFixture& f, Unit&) { f.g.moveon = 1; }, false},
        HeldCase{"destroy_wave", [](GameFixture& f, Unit&) { f.g.destroyon = 1; }, false},
        HeldCase{"a_unit_falling", [](GameFixture& f, Unit&) { f.g.movestep = 1; }, false},
        HeldCase{"first_arrived", [](GameFixture& f, Unit&) { f.g.p1 = 1; }, false},
        HeldCase{"second_arrived", [](GameFixture& f, Unit&) { f.g.p2 = 1; }, false},
        HeldCase{"refill_pending", [](GameFixture& f, Unit&) { f.g.cre = 1; }, false},
        HeldCase{"input_closed", [](GameFixture& f, Unit&) { f.g.playon = 0; }, false},
        HeldCase{"not_scanned", [](GameFixture&, Unit& u) { u.checkok = 0; }, false},
        HeldCase{"vanishing", [](GameFixture&, Unit& u) { u.setImageSpeed(u.ims); }, false},
        HeldCase{"already_first", [](GameFixture&, Unit& u) { u.firt = 1; }, false},
        HeldCase{"already_second", [](GameFixture&, Unit& u) { u.second = 1; }, false},
        HeldCase{"marker_left", [](GameFixture& f, Unit&) { f.game.create<obj_select>(0, 0); }, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Selection, ATouchHeldThroughTheDealSelectsOnceTheUnitHasScanned) {
    GameFixture f;  // its deal has no ready-made line, so no wave closes input
    f.startPlay(6);
    f.pointerAtCell(3, 3, true);
    // The touch is held from before the deal, so each of the 51 frames offers the unit a chance to
    // be selected too early.
    for (int frame = 1; frame < 52; ++frame) {
        f.runFrame();
        ASSERT_EQ(f.g.select, 0) << "frame " << frame;
    }
    // This confirms the seed's premise: a ready-made line would start a wave, and the frame of the
    // selection would shift.
    ASSERT_EQ(f.g.destroyon, 0);
    EXPECT_EQ(f.g.playon, 1) << "input opened in the step of the deal's end";
    f.runFrame();
    ASSERT_EQ(f.roomFrame(), 52u);
    EXPECT_EQ(f.g.select, 1);
    EXPECT_EQ(f.unitAt(3, 3)->firt, 1);
    // A held touch gives one selection and so one click, however many frames it lasted before.
    EXPECT_EQ(f.world.audio().playbacks(sd_click), 1);
}

TEST(Selection, TapReleaseTapOnTheNeighbourSelectsTheNeighbourAnew) {
    GameFixture f;
    liveBoard(f, checkerBoard());
    Unit* first = f.unitAt(3, 3);
    Unit* neighbour = f.unitAt(3, 4);
    f.pointerAtCell(3, 3, true);
    f.runFrame();
    f.pointerUp();
    // The frame with the pointer up lets the release clear the first selection. Sliding to the
    // neighbour without it would start a swap instead.
    f.runFrame();
    f.pointerAtCell(3, 4, true);
    f.runFrame();
    EXPECT_EQ(f.g.moveon, 0);
    EXPECT_EQ(first->firt, 0);
    EXPECT_EQ(neighbour->firt, 1);
    // The first cell has its kind back and only the neighbour's cell holds the code, so no trace
    // of the old selection is left in the grid.
    EXPECT_EQ(f.g.grid[3][3], first->unitid);
    EXPECT_EQ(f.g.grid[3][4], firstSelected);
    EXPECT_EQ(f.count(obj_select::objectKind), 1);
    EXPECT_EQ(f.world.audio().playbacks(sd_click), 2);
}

TEST(Selection, ANeighbourIsTakenOnlyOnceItHasScannedAndSlidingBackChangesNothing) {
    GameFixture f;
    liveBoard(f, checkerBoard());
    Unit* neighbour = f.unitAt(3, 4);
    neighbour->checkok = 0;
    // The frames count down as follows: the touch on (3, 3) is the first, the slide to the
    // neighbour and back are the second and third, and the last touch falls in the fourth, with
    // the scan.
    neighbour->setAlarm(1, 4);  // its scan comes in the fourth frame from now
    f.pointerAtCell(3, 3, true);
    f.runFrame();
    ASSERT_EQ(f.g.select, 1);
    // Neither the unscanned neighbour nor the return to the selected unit itself may start a swap,
    // drop the selection or add a marker.
    for (auto [r, c] : {std::pair{3, 4}, std::pair{3, 3}}) {
        f.pointerAtCell(r, c, true);
        f.runFrame();
        EXPECT_EQ(f.g.moveon, 0) << r << "," << c;
        EXPECT_EQ(f.g.unit, 1);
        EXPECT_EQ(f.g.grid[3][3], firstSelected);
        EXPECT_EQ(f.g.grid[3][4], neighbour->unitid);
        EXPECT_EQ(f.count(obj_select::objectKind), 1);
        EXPECT_EQ(f.count(obj_select2::objectKind), 0);
    }
    f.pointerAtCell(3, 4, true);
    f.runFrame();  // the scan runs before the touch of its frame
    EXPECT_EQ(neighbour->checkok, 1);
    EXPECT_EQ(f.g.moveon, 1);
    EXPECT_EQ(neighbour->second, 1);
}

TEST(Selection, AFirstSelectionWithdrawsAPendingClear) {
    GameFixture f;
    liveBoard(f, checkerBoard());
    // Stands for a clear that was asked for but not yet carried out when the touch comes. The new
    // selection has to cancel it, or the clear would hit the unit just selected.
    f.g.newselect = 1;
    f.pointerAtCell(3, 3, true);
    f.runFrame();
    EXPECT_EQ(f.g.newselect, 0);
    EXPECT_EQ(f.g.select, 1);
    EXPECT_EQ(f.g.unit, 1);
    EXPECT_EQ(f.g.grid[3][3], firstSelected);
}

// ---- the swap ----

struct SecondPathCase {
    // The path has twelve entries: index 0 is the distance right after the drag, and index n the
    // distance after frame n.
    const char* name;
    std::vector<std::string> rows;
    int row, column, toRow, toColumn;  // the first selected unit's cell, then the second's
    std::vector<double> path;          // the second's distance from its cell after frames 0 to 11
    int arrival;
    friend void PrintTo(const SecondPathCase& c, std::ostream* out) { *out << c.name; }
};

class SecondPath : public ::testing::TestWithParam<SecondPathCase> {};

// Units are created row by row, so the one in the earlier cell takes its step first.
TEST_P(SecondPath, FollowsTheVerdictAsItStandsWhenItsStepRuns) {
    const SecondPathCase& s = GetParam();
    GameFixture f;
    liveBoard(f, s.rows);
    Unit* second = f.unitAt(s.toRow, s.toColumn);
    drag(f, s.row, s.column, s.toRow, s.toColumn);
    // With the pointer up, no held touch can select a unit again after an undone swap and disturb
    // the flags.
    f.pointerUp();
    std::vector<double> path{distanceFromCell(second, s.toRow, s.toColumn)};
    // -1 means not arrived yet. The test for a negative value below keeps the first frame in which
    // p2 is 1, even if the flag stays set afterwards.
    int arrival = f.g.p2 == 1 ? 0 : -1;
    for (int frame = 1; frame <= 11; ++frame) {
        f.runFrame();
        path.push_back(distanceFromCell(second, s.toRow, s.toColumn));
        if (arrival < 0 && f.g.p2 == 1) arrival = frame;
    }
    EXPECT_EQ(path, s.path);
    EXPECT_EQ(arrival, s.arrival);
}

// Exchanging (5, 2) and (6, 2) brings a 1 between row 6's others and completes columns 0 to 2.
// Either unit may be selected first: the resulting board is the same and only the roles change.
const auto keptBoard = withCells(checkerBoard(), {{6, 0, '1'}, {6, 1, '1'}, {5, 2, '1'}});

// The orders part in frame 5. A second unit that steps before the first still goes on from 50 to
// 60, while one that steps after it already turns back to 40. From frame 6 both follow the
// verdict, so a kept swap ends in frame 9 or 11, and an undone one in frame 11 or 9. For an undone
// swap the arrival is the return to the unit's own cell.
INSTANTIATE_TEST_SUITE_P(
    Orders, SecondPath,
    ::testing::Values(
        SecondPathCase{"kept_stepping_before_the_first", keptBoard, 6, 2, 5, 2,
                       {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 100}, 9},
        SecondPathCase{"kept_stepping_after_the_first", keptBoard, 5, 2, 6, 2,
                       {10, 20, 30, 40, 50, 40, 50, 60, 70, 80, 90, 100}, 11},
        SecondPathCase{"undone_stepping_before_the_first", checkerBoard(), 3, 4, 3, 3,
                       {10, 20, 30, 40, 50, 60, 50, 40, 30, 20, 10, 0}, 11},
        SecondPathCase{"undone_stepping_after_the_first", checkerBoard(), 3, 3, 3, 4,
                       {10, 20, 30, 40, 50, 40, 30, 20, 10, 0, 0, 0}, 9}),
    [](const auto& p) { return std::string(p.param.name); });

// The two rows are the same pair in both cases; exchanging them decides whether the first or the
// second selected unit is the one created earlier.
struct MarkAfterSwapCase {
    const char* name;
    int row, toRow;  // both in column 2
    friend void PrintTo(const MarkAfterSwapCase& c, std::ostream* out) { *out << c.name; }
};

class MarkAfterSwap : public ::testing::TestWithParam<MarkAfterSwapCase> {};

// Each unit of the swap completes a line at its new cell. The first is marked in
// the step of its arrival; the second, never before its own arrival and never
// while the swap moves, in frame 11 whichever of the two steps first.
TEST_P(MarkAfterSwap, TheFirstIsMarkedInFrame10AndTheSecondInFrame11) {
    GameFixture f;
    // Exchanging rows 5 and 6 of column 2 completes two lines at once: 6, 6, 6 in row 5 and 1, 1,
    // 1 in row 6. That gives each of the two units a line of its own to be marked for.
    liveBoard(f, withCells(checkerBoard(),
                           {{6, 0, '1'}, {6, 1, '1'}, {5, 2, '1'}, {5, 0, '6'}, {5, 1, '6'}, {6, 2, '6'}}));
    const int column = 2, row = GetParam().row, toRow = GetParam().toRow;
    Unit* first = f.unitAt(row, column);
    Unit* second = f.unitAt(toRow, column);
    drag(f, row, column, toRow, column);
    f.pointerUp();
    // -1 means not marked yet, so each variable keeps the first frame in which the mark was seen.
    // The loop runs one frame past the expected 11, so a late mark shows up as 12 rather than as
    // missing.
    int firstMarked = -1, secondMarked = -1;
    for (int frame = 1; frame <= 12; ++frame) {
        f.runFrame();
        if (firstMarked < 0 && first->destroy == 1) firstMarked = frame;
        if (secondMarked < 0 && second->destroy == 1) secondMarked = frame;
    }
    EXPECT_EQ(firstMarked, 10);
    EXPECT_EQ(secondMarked, 11);
    // The exchanged rows show that the swap was kept, so the marks belong to the new cells.
    EXPECT_EQ(first->uv, toRow);
    EXPECT_EQ(second->uv, row);
}

INSTANTIATE_TEST_SUITE_P(Orders, MarkAfterSwap,
                         ::testing::Values(MarkAfterSwapCase{"second_steps_first", 6, 5},
                                           MarkAfterSwapCase{"first_steps_first", 5, 6}),
                         [](const auto& p) { return std::string(p.param.name); });

// A swap kept for the second unit's kind only, the second stepping after the
// first: the release comes between the first's arrival (frame 10) and its own.
TEST(Swap, AReleaseBetweenTheTwoArrivalsChangesNothingOfTheSwap) {
    GameFixture f;
    // Row 3 starts as 6, 6, other, 6. Exchanging columns 2 and 3 completes the 6s in columns 0 to
    // 2, and the first unit's new cell gets no line, so no wave has begun when the release comes.
    liveBoard(f, withCells(checkerBoard(), {{3, 0, '6'}, {3, 1, '6'}, {3, 3, '6'}}));
    Unit* first = f.unitAt(3, 2);
    Unit* second = f.unitAt(3, 3);
    drag(f, 3, 2, 3, 3);
    f.runFrames(10);
    // These three lines pin the moment under test: the first unit has arrived, the second has not,
    // and no wave is running.
    ASSERT_EQ(f.g.p1, 1);
    ASSERT_EQ(f.g.p2, 0);
    ASSERT_EQ(f.g.destroyon, 0);
    f.pointerUp();
    f.runFrame();
    EXPECT_EQ(f.g.p2, 1);
    EXPECT_EQ(second->x, cellX(2));
    EXPECT_EQ(second->uh, 2);
    EXPECT_EQ(first->uh, 3);
    EXPECT_EQ(f.g.grid[3][2], 6);
    EXPECT_EQ(f.g.grid[3][3], first->unitid);
    EXPECT_EQ(second->destroy, 1) << "its line is found in the step of its arrival";
    f.runFrame();
    // The other two 6s stand in earlier cells and have already stepped when the second unit
    // arrives, so they find the line one frame after it.
    EXPECT_EQ(f.unitAt(3, 0)->destroy + f.unitAt(3, 1)->destroy, 2);
}

// ---- falling ----

TEST(Fall, AStackWhoseUpperUnitsStepAfterTheLowerStartsAndSettlesAsOne) {
    GameFixture f;
    auto rows = checkerBoard();
    // All of column 2 is emptied, so the stack placed in rows 3 to 5 has one free cell below it,
    // in row 6.
    for (int r = 0; r < 7; ++r) rows[static_cast<size_t>(r)][2] = '.';
    f.startLiveBoard(6, rows);
    std::vector<Unit*> stack;  // from the bottom up, each made after the one below it
    // Creation order is step order, so here the lower unit leaves its cell before the one above it
    // looks down. The kinds alternate 2, 1, 2, so the stack has no vertical line that could set
    // off a wave.
    for (int r = 5; r >= 3; --r) stack.push_back(&placeUnit(f, 1 + r % 2, r, 2));
    std::vector<int> flag;
    for (int frame = 1; frame <= 3; ++frame) {
        f.runFrame();
        // The whole stack must settle in the same frame; a unit that started one frame late would
        // still have checkon 0 in frame 3.
        for (Unit* u : stack) EXPECT_EQ(u->checkon, frame == 3 ? 1 : 0) << "frame " << frame;
        flag.push_back(f.g.movestep);
    }
    // The shared flag stays up for two frames and drops in the third, when the last unit settles.
    // A gap between the units' falls would show here as a different sequence.
    EXPECT_EQ(flag, (std::vector<int>{1, 1, 0}));
    // The unit made first, from row 5, ends in row 6, and each later one lands one row higher:
    // rows 6, 5, 4.
    for (size_t n = 0; n < stack.size(); ++n) EXPECT_EQ(stack[n]->uv, 6 - static_cast<int>(n));
}

// hold sets up a state in which no fall may start, and release undoes just that, so the fall
// afterwards needs no other trigger.
struct StillCase {
    const char* name;
    std::function<void(Globals&)> hold, release;
    friend void PrintTo(const StillCase& c, std::ostream* out) { *out << c.name; }
};

class NoFallStart : public ::testing::TestWithParam<StillCase> {};

TEST_P(NoFallStart, AUnitAboveAHoleWaitsAndFallsInTheFirstStepAfter) {
    GameFixture f;
    auto rows = checkerBoard();
    // The hole is right below (3, 3), so that unit would fall at once if nothing held it.
    rows[4][3] = '.';
    f.startLiveBoard(6, rows);
    Unit* u = f.unitAt(3, 3);
    // The hold is in place before the first frame, as a single free step would already start the
    // fall.
    GetParam().hold(f.g);
    f.runFrames(4);
    EXPECT_EQ(u->y, cellY(3));
    EXPECT_EQ(u->movestep, 0);
    // A unit that waits must also keep its cell: giving it up early would show the cell as empty
    // with a unit still in it.
    EXPECT_EQ(f.g.grid[3][3], u->unitid);
    GetParam().release(f.g);
    f.runFrame();
    // One frame moves the unit by 60, so the fall began in the very first step after the release
    // and not in a later one.
    EXPECT_EQ(u->y, cellY(3) + 60);
}

INSTANTIATE_TEST_SUITE_P(
    States, NoFallStart,
    ::testing::Values(StillCase{"swap_moving", [](Globals& g) { g.moveon = 1; }, [](Globals& g) { g.moveon = 0; }},
                      StillCase{"board_not_live", [](Globals& g) { g.gamestart = 0; },
                                [](Globals& g) { g.gamestart = 1; }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Fall, ARefillUnitAboveAHoleFallsInItsFirstStep) {
    GameFixture f;
    auto rows = checkerBoard();
    rows[0][5] = rows[1][5] = '.';
    f.startLiveBoard(6, rows);
    // Two units are owed for the two holes at the top of column 5, and cre asks for the refill, as
    // at the end of a wave.
    f.g.unitcre = 2;
    f.g.cre = 1;  // a wave has just ended
    const size_t before = f.units().size();
    // The run stops in the frame in which the unit count first grows, so the new unit is seen
    // right after its first step.
    f.runUntil([&] { return f.units().size() > before; }, 10);
    // The newest unit is the last in the list.
    Unit* spawned = f.units().back();
    EXPECT_EQ(spawned->movestep, 1);
    EXPECT_EQ(spawned->y, cellY(0) + 60);
    // The new unit has already left the top cell, whose code is 0 again and so empty for the
    // second unit owed.
    EXPECT_EQ(f.g.grid[0][5], 0);
}

// ---- marking ----

TEST(Marking, ADealtLineIsMarkedInTheFrameTheDealEnds) {
    GameFixture f(2);  // its deal holds a ready-made line
    f.startPlay(6);
    f.runFrames(48);
    // No unit may be marked during the deal, although the line already lies there; only the 49th
    // frame may mark it.
    for (Unit* u : f.units()) ASSERT_EQ(u->destroy, 0);
    f.runFrame();
    int lines = 0;
    for (Unit* u : f.units()) {
        // The marks are counted afresh from the grid for each unit, in a line or not, so a missing
        // mark and a surplus one both fail.
        EXPECT_EQ(u->ides, linePairs(f.g.grid, u->uv, u->uh, u->unitid)) << u->uv << "," << u->uh;
        lines += u->ides;
    }
    EXPECT_GT(lines, 0);
    // The counter holds the sum of all marks. Blasts and vanishing units are charged against it,
    // so a wrong start would upset the wave's end.
    EXPECT_EQ(f.g.destroycount, lines);
    EXPECT_EQ(f.g.destroyon, 1);
}

// A line of kind 1 in row 6, marked in the first frame, while a 1 falls into
// the cell beside it and makes it a four.
TEST(Marking, AUnitThatSettlesBesideAVanishingLineCountsItAndJoinsTheWave) {
    GameFixture f;
    f.startLiveBoard(6, withCells(checkerBoard(), {{6, 0, '1'}, {6, 1, '1'}, {6, 2, '1'}, {6, 3, '.'}, {5, 3, '1'}}));
    // The faller is the fourth 1. It needs three frames to reach row 6, while the three below are
    // marked in the first.
    Unit* faller = f.unitAt(5, 3);
    f.runFrame();
    ASSERT_EQ(f.g.movestep, 1) << "it falls";
    EXPECT_EQ(f.unitAt(6, 0)->destroy, 1) << "the line is marked while a unit falls";
    EXPECT_EQ(f.g.destroycount, 3);
    f.runFrames(2);
    EXPECT_EQ(faller->uv, 6);
    EXPECT_EQ(faller->powerup, 1) << "a horizontal four with the marked three";
    EXPECT_EQ(faller->destroy, 1) << "marked in the step of its settle";
    // The three marked 1s keep one mark each and the faller adds one, so 3 + 1 = 4. A four marked
    // all at once would have 1 + 2 + 2 + 1 = 6.
    EXPECT_EQ(f.g.destroycount, 4) << "the marked 1s beside it get no mark for the new line";
    EXPECT_EQ(f.unitAt(6, 2)->ides, 1);
    EXPECT_EQ(f.g.unitcre, 0) << "no unit of the wave is gone yet";
}

// ---- destruction ----

// Row 3 holds a four of kind 1 (marks 1, 2, 2, 1); a column blast then takes
// column 1, the four's unit with two marks among them.
TEST(Destruction, ABlastTakesAMarkedUnitAtOnceWithItsMarksAndNoVanishSound) {
    GameFixture f;
    f.startLiveBoard(6, withCells(checkerBoard(), {{3, 0, '1'}, {3, 1, '1'}, {3, 2, '1'}, {3, 3, '1'}}));
    f.runFrame();
    Unit* marked = f.unitAt(3, 1);
    ASSERT_EQ(marked->ides, 2);
    // The serial is kept because the blast destroys the unit, after which the pointer must not be
    // used.
    const auto serial = marked->serial();
    ASSERT_EQ(f.g.destroycount, 6);
    f.game.create<obj_desvline>(cellX(1), boardTop);
    f.runFrame();
    EXPECT_FALSE(f.lives(serial));
    // The unit takes its own two marks with it: 6 - 2 = 4, which is what the three remaining units
    // still hold.
    EXPECT_EQ(f.g.destroycount, 4);
    EXPECT_EQ(f.count(obj_effect::objectKind), 7) << "a burst for each blasted unit";
    EXPECT_EQ(f.world.audio().playbacks(sd_sun), 0);
    EXPECT_EQ(f.unitAt(3, 0)->destroy, 1) << "the rest of the four vanishes on";
}

TEST(Destruction, TheFirstUnitBlastedAfterAWaveOfThreeScoresForty) {
    GameFixture f;
    f.startLiveBoard(6, withCells(checkerBoard(), {{6, 0, '1'}, {6, 1, '1'}, {6, 2, '1'}}));
    // The run stops once all three units are gone but the refill has not begun, so a blast now
    // still counts on from the wave's three.
    f.runUntil([&] { return f.g.unitcre == 3; }, 100);
    ASSERT_EQ(f.g.cre, 0) << "before the wave's end and its refill";
    f.game.create<obj_deshline>(boardLeft, cellY(0));
    // The wave's own popups are noted first and cut off below as the front part of the list. That
    // holds as long as none of them disappears in the next frame.
    const auto before = popups(f);
    f.runFrame();
    auto shown = popups(f);
    shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(before.size()));
    ASSERT_FALSE(shown.empty());
    // Each unit destroyed raises the count by one and shows ten times the count. After three units
    // the fourth shows 4 * 10 = 40, and the last of seven would show 10 * (3 + 7) = 100.
    EXPECT_EQ(shown.front(), 40);
    EXPECT_EQ(shown.back(), 10 * (3 + static_cast<std::int64_t>(shown.size())));
}

TEST(Destruction, ADissolvingBoardScoresNothingAndSetsOffNoPowerUp) {
    GameFixture f;
    f.startLiveBoard(6, deadBoard);
    // Every unit gets a power-up, so even one that went off while the board dissolves would create
    // a blast object.
    for (Unit* u : f.units()) u->powerup = 5;
    f.g.countmove = 0;  // its 49 scans found nothing
    bool blasted = false;
    f.runUntil(
        [&] {
            // The checks sit in the condition of the run, so a blast or a popup that exists for a
            // short time only is noticed, which a look at the end could miss.
            blasted |= f.world.exists(obj_desvline::objectKind) || f.world.exists(obj_deshline::objectKind) ||
                       f.world.exists(obj_bomb9::objectKind);
            for (std::int64_t shown : popups(f)) EXPECT_EQ(shown, 0);
            // All 7 * 7 units have dissolved.
            return f.g.unitdesre == 49;
        },
        100);
    EXPECT_FALSE(blasted);
    // Each unit still shows a popup, 49 in all, but with the value 0.
    EXPECT_EQ(f.count(obj_textup::objectKind), 49);
    EXPECT_EQ(f.g.score, 0);
    EXPECT_EQ(f.g.unitcre, 0);
    EXPECT_EQ(f.g.destroycount, 0);
    EXPECT_EQ(f.g.destroyon, 0);
}

// ---- the seven objects ----

struct KindCase {
    // For kinds 1 to 4 the number is 2 * (kind - 1), but 5 and 6 break the pattern with 10 and 8.
    // It therefore has to be listed and cannot be worked out from the kind.
    int kind;
    int spr;  // the number the unit picks its vanish sprite by
    const char* vanish;
    friend void PrintTo(const KindCase& c, std::ostream* out) { *out << "kind " << c.kind; }
};

class VanishSprite : public ::testing::TestWithParam<KindCase> {};

// A line of the kind in row 0, marked in the first frame.
TEST_P(VanishSprite, TheUnitHoldsItsKindsNumberAndShowsTheSpriteOfThatNumber) {
    const KindCase& k = GetParam();
    // The board text names a kind by its digit, so kind 3 becomes '3'.
    const char kind = static_cast<char>('0' + k.kind);
    GameFixture f;
    f.startLiveBoard(6, withCells(checkerBoard(), {{0, 0, kind}, {0, 1, kind}, {0, 2, kind}}));
    // The middle unit of the three is marked in the first frame, and its sprite changes in that
    // same step.
    Unit* u = f.unitAt(0, 1);
    // The number is read before any frame runs, so it comes from the unit's creation and not from
    // the marking.
    EXPECT_EQ(u->spr, k.spr);
    f.runFrame();
    ASSERT_EQ(u->destroy, 1);
    EXPECT_EQ(f.world.sprites()[u->sprite].name, k.vanish);
}

// Kind 7 is put on the board directly here; in played levels the soak test reports any cell that
// holds it.
INSTANTIATE_TEST_SUITE_P(Kinds, VanishSprite,
                         ::testing::Values(KindCase{1, 0, "spr_green_vanish"}, KindCase{2, 2, "spr_orange_vanish"},
                                           KindCase{3, 4, "spr_yellow_vanish"}, KindCase{4, 6, "spr_purple_vanish"},
                                           KindCase{5, 10, "spr_blue_vanish"}, KindCase{6, 8, "spr_red_vanish"},
                                           KindCase{7, 12, "spr_fire_vanish"}),
                         [](const auto& p) { return "kind" + std::to_string(p.param.kind); });

}  // namespace
}  // namespace game::testing
