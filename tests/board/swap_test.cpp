#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/obj_select.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/drag_steps.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {
namespace {

// Moving the 1 of (5, 2) down, or the unit under it up, lines up three 1s in row 6.
const auto keptBoard = withCells(checkerBoard(), {{6, 0, '1'}, {6, 1, '1'}, {5, 2, '1'}});

struct SwapCase {
    const char* name;
    std::vector<std::string> rows;
    int row, column, toRow, toColumn;
    bool kept;
};

class Swap : public ::testing::TestWithParam<SwapCase> {};

TEST_P(Swap, FollowsItsTimelineAndEndsWhereTheVerdictSays) {
    const SwapCase& s = GetParam();
    GameFixture f;
    liveBoard(f, s.rows);
    Unit* first = f.unitAt(s.row, s.column);
    Unit* second = f.unitAt(s.toRow, s.toColumn);
    const int firstKind = first->unitid, secondKind = second->unitid;
    drag(f, s.row, s.column, s.toRow, s.toColumn);
    f.pointerUp();  // a touch still held would select again once the swap is reset
    std::vector<double> firstPath{distanceFromCell(first, s.row, s.column)};
    for (int frame = 1; frame <= 10; ++frame) {
        if (frame == 6) {
            EXPECT_EQ(f.g.reon, 1) << "the check runs in frame 6's alarm pass";
        }
        f.runFrame();
        firstPath.push_back(distanceFromCell(first, s.row, s.column));
        if (frame == 5) {
            EXPECT_EQ(f.g.checkre, 1);
        }
        if (frame == 6) {
            EXPECT_EQ(f.g.reon, s.kept ? 0 : 1);
        }
        if (frame == 9) {
            EXPECT_EQ(f.g.p1, 0);
        }
    }
    const std::vector<double> expected = s.kept
        ? std::vector<double>{10, 20, 30, 40, 50, 50, 60, 70, 80, 90, 100}
        : std::vector<double>{10, 20, 30, 40, 50, 50, 40, 30, 20, 10, 0};
    EXPECT_EQ(firstPath, expected);
    EXPECT_EQ(f.g.p1, 1);
    f.runFrames(3);
    EXPECT_EQ(f.g.p1, 0) << "the swap reset";
    EXPECT_EQ(f.g.p2, 0);
    if (s.kept) {
        EXPECT_EQ(first->uv, s.toRow);
        EXPECT_EQ(first->uh, s.toColumn);
        EXPECT_EQ(second->uv, s.row);
        EXPECT_EQ(second->uh, s.column);
    } else {
        EXPECT_EQ(first->x, cellX(s.column));
        EXPECT_EQ(first->y, cellY(s.row));
        EXPECT_EQ(f.g.grid[s.row][s.column], firstKind);
        EXPECT_EQ(f.g.grid[s.toRow][s.toColumn], secondKind);
        EXPECT_EQ(first->powerup, 0);
        EXPECT_EQ(f.g.playon, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, Swap,
    ::testing::Values(
        SwapCase{"kept_by_the_first", keptBoard, 5, 2, 6, 2, true},
        SwapCase{"kept_by_the_second", keptBoard, 6, 2, 5, 2, true},
        SwapCase{"undone_without_a_line", checkerBoard(), 3, 3, 3, 4, false},
        SwapCase{"undone_with_the_same_kind", withCells(checkerBoard(), {{2, 2, '6'}, {2, 3, '6'}}), 2, 2, 2, 3, false}),
    CaseName());

TEST(Swap, AKeptSwapGivesBothUnitsTheCodesOfTheirNewCells) {
    GameFixture f;
    // Moving the 1 down completes a horizontal four in row 6: a column blast.
    liveBoard(f, withCells(checkerBoard(), {{6, 0, '1'}, {6, 1, '1'}, {6, 3, '1'}, {5, 2, '1'}}));
    Unit* first = f.unitAt(5, 2);
    Unit* second = f.unitAt(6, 2);
    drag(f, 5, 2, 6, 2);
    f.runFrames(11);
    EXPECT_EQ(first->powerup, 1);
    EXPECT_EQ(second->powerup, 0);
}

struct SecondPathCase {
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
    f.pointerUp();
    std::vector<double> path{distanceFromCell(second, s.toRow, s.toColumn)};
    int arrival = f.g.p2 == 1 ? 0 : -1;
    for (int frame = 1; frame <= 11; ++frame) {
        f.runFrame();
        path.push_back(distanceFromCell(second, s.toRow, s.toColumn));
        if (arrival < 0 && f.g.p2 == 1) arrival = frame;
    }
    EXPECT_EQ(path, s.path);
    EXPECT_EQ(arrival, s.arrival);
}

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
    CaseName());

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
    liveBoard(f, withCells(keptBoard, {{5, 0, '6'}, {5, 1, '6'}, {6, 2, '6'}}));
    const int column = 2, row = GetParam().row, toRow = GetParam().toRow;
    Unit* first = f.unitAt(row, column);
    Unit* second = f.unitAt(toRow, column);
    drag(f, row, column, toRow, column);
    f.pointerUp();
    int firstMarked = -1, secondMarked = -1;
    for (int frame = 1; frame <= 12; ++frame) {
        f.runFrame();
        if (firstMarked < 0 && first->destroy == 1) firstMarked = frame;
        if (secondMarked < 0 && second->destroy == 1) secondMarked = frame;
    }
    EXPECT_EQ(firstMarked, 10);
    EXPECT_EQ(secondMarked, 11);
    EXPECT_EQ(first->uv, toRow);
    EXPECT_EQ(second->uv, row);
}

INSTANTIATE_TEST_SUITE_P(Orders, MarkAfterSwap,
                         ::testing::Values(MarkAfterSwapCase{"second_steps_first", 6, 5},
                                           MarkAfterSwapCase{"first_steps_first", 5, 6}),
                         CaseName());

// A swap kept for the second unit's kind only, the second stepping after the
// first: the release comes between the first's arrival (frame 10) and its own.
TEST(Swap, AReleaseBetweenTheTwoArrivalsChangesNothingOfTheSwap) {
    GameFixture f;
    liveBoard(f, withCells(checkerBoard(), {{3, 0, '6'}, {3, 1, '6'}, {3, 3, '6'}}));
    Unit* first = f.unitAt(3, 2);
    Unit* second = f.unitAt(3, 3);
    drag(f, 3, 2, 3, 3);
    f.runFrames(10);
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
    EXPECT_EQ(f.unitAt(3, 0)->destroy + f.unitAt(3, 1)->destroy, 2);
}

TEST(Swap, AReleaseDuringTheSwapOnlyEndsTheMarker) {
    GameFixture f;
    liveBoard(f, checkerBoard());
    Unit* first = f.unitAt(3, 3);
    drag(f, 3, 3, 3, 4);
    f.pointerUp();
    f.runFrame();
    EXPECT_EQ(f.count(obj_select::objectKind), 0);
    EXPECT_EQ(f.g.moveon, 1);
    f.runFrames(12);
    EXPECT_EQ(first->x, cellX(3));
    EXPECT_EQ(f.g.select, 0);
    EXPECT_EQ(f.g.unit, 0);
    EXPECT_EQ(f.g.p1 + f.g.p2, 0);
    EXPECT_EQ(f.g.grid[3][3], first->unitid);
}

TEST(Swap, ATouchHeldThroughAnUndoneSwapSelectsAgain) {
    GameFixture f;
    liveBoard(f, checkerBoard());
    Unit* partner = f.unitAt(3, 4);
    drag(f, 3, 3, 3, 4);
    f.runUntil([&] { return f.g.select == 1 && partner->firt == 1; }, 20);
    EXPECT_EQ(f.g.grid[3][4], firstSelected);
    EXPECT_EQ(f.world.audio().playbacks(sd_click), 1);  // a new marker, a new click
}

TEST(Swap, AfterAKeptSwapNothingIsSelectedUntilTheNextScan) {
    GameFixture f;
    liveBoard(f, keptBoard);
    drag(f, 5, 2, 6, 2);
    f.pointerAtCell(2, 5, true);  // held over a unit that no line touches
    f.runUntil([&] { return f.g.p1 == 1; }, 20);
    f.runUntil([&] { return f.g.select == 1; }, 300);
    // The wave, the refill and the new cycle's scan all came first.
    EXPECT_EQ(f.g.loopcheckmove, 1);
    EXPECT_EQ(f.g.cre, 0);
    EXPECT_EQ(f.g.unitcre, 0);
    EXPECT_EQ(f.g.unit_v_line[1], 2);
    EXPECT_EQ(f.g.unit_h_line[1], 5);
    const Unit* held = f.unitAt(2, 5);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->icheck, f.g.loopcheckmove);
    EXPECT_EQ(held->checkok, 1);
}

}  // namespace
}  // namespace game::test
