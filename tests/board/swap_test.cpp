#include <gtest/gtest.h>

#include <cmath>

#include "board/obj_select.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/drag_steps.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::testing {
namespace {

TEST(Selection, ATapSelectsAndTheReleaseRestores) {
    GameFixture f;
    liveBoard(f, checkerBoard());
    Unit* u = f.unitAt(3, 3);
    f.pointerAtCell(3, 3, true);
    f.runFrame();
    EXPECT_EQ(f.g.select, 1);
    EXPECT_EQ(u->firt, 1);
    EXPECT_EQ(f.g.grid[3][3], firstSelected);
    EXPECT_EQ(f.count(obj_select::objectKind), 1);
    EXPECT_EQ(f.world.audio().playbacks(sd_click), 1);
    f.pointerUp();
    f.runFrame();
    EXPECT_EQ(f.g.select, 0);
    EXPECT_EQ(f.g.unit, 0);
    EXPECT_EQ(u->firt, 0);
    EXPECT_EQ(f.g.grid[3][3], u->unitid);
    EXPECT_EQ(f.count(obj_select::objectKind), 0);
}

TEST(Selection, ADiagonalOrAUnitTwoAwayIsNoPartner) {
    GameFixture f;
    liveBoard(f, checkerBoard());
    f.pointerAtCell(3, 3, true);
    f.runFrame();
    for (auto [r, c] : {std::pair{4, 4}, std::pair{2, 2}, std::pair{3, 5}, std::pair{5, 3}}) {
        f.pointerAtCell(r, c, true);
        f.runFrame();
        EXPECT_EQ(f.g.moveon, 0) << r << "," << c;
        EXPECT_EQ(f.g.unit, 1);
    }
    f.pointerAtCell(3, 4, true);  // the drag may still go on to a neighbour
    f.runFrame();
    EXPECT_EQ(f.g.moveon, 1);
}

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
        SwapCase{"kept_by_the_first", withCells(checkerBoard(), {{6, 0, '1'}, {6, 1, '1'}, {5, 2, '1'}}), 5, 2, 6, 2, true},
        SwapCase{"kept_by_the_second", withCells(checkerBoard(), {{6, 0, '1'}, {6, 1, '1'}, {5, 2, '1'}}), 6, 2, 5, 2, true},
        SwapCase{"undone_without_a_line", checkerBoard(), 3, 3, 3, 4, false},
        SwapCase{"undone_with_the_same_kind", withCells(checkerBoard(), {{2, 2, '6'}, {2, 3, '6'}}), 2, 2, 2, 3, false}),
    [](const auto& p) { return std::string(p.param.name); });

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
    liveBoard(f, withCells(checkerBoard(), {{6, 0, '1'}, {6, 1, '1'}, {5, 2, '1'}}));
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
}  // namespace game::testing
