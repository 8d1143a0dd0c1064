#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "tests/support/boards.hpp"
#include "tests/support/busy_board.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {
namespace {

// y of the unit, relative to its start, after each frame of its fall.
std::vector<double> fallOffsets(GameFixture& f, Unit* u, int frames) {
    const double start = u->y;
    std::vector<double> offsets;
    for (int n = 0; n < frames; ++n) {
        f.runFrame();
        offsets.push_back(u->y - start);
    }
    return offsets;
}

TEST(Fall, OneCellInTwoFramesThenSettlesWithItsCode) {
    GameFixture f;
    auto rows = checkerBoard();
    rows[5][3] = '.';
    f.startLiveBoard(6, rows);
    Unit* u = f.unitAt(4, 3);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(fallOffsets(f, u, 3), (std::vector<double>{60, 100, 100}));
    EXPECT_EQ(u->uv, 5);
    EXPECT_EQ(u->checkon, 1);
    EXPECT_EQ(u->movestep, 0);
    EXPECT_EQ(f.g.grid[5][3], u->unitid);
}

TEST(Fall, ThreeCellsWithoutAPauseBetweenCells) {
    GameFixture f;
    auto rows = checkerBoard();
    rows[4][3] = rows[5][3] = rows[6][3] = '.';
    f.startLiveBoard(6, rows);
    Unit* u = f.unitAt(3, 3);
    ASSERT_NE(u, nullptr);
    std::vector<double> offsets;
    for (int frame = 0; frame < 7; ++frame) {
        f.runFrame();
        offsets.push_back(u->y - cellY(3));
        if (frame == 0) {
            EXPECT_EQ(f.g.grid[3][3], 0);  // the cell it left
            EXPECT_EQ(f.g.grid[4][3], 0);  // the cell it moves into
        }
    }
    EXPECT_EQ(offsets, (std::vector<double>{60, 100, 160, 200, 260, 300, 300}));
    EXPECT_EQ(u->uv, 6);
    EXPECT_EQ(u->checkon, 1);
}

// A stack over a hole in column 2, its units from the bottom up.
struct StackCase {
    const char* name;
    std::vector<Unit*> (*stack)(GameFixture&);
    std::vector<int> starts, settles;  // the frame in which each unit begins to fall, and settles
    friend void PrintTo(const StackCase& c, std::ostream* out) { *out << c.name; }
};

// Units are dealt row by row, so each upper unit steps before the one below it.
std::vector<Unit*> dealtColumnOverAHole(GameFixture& f) {
    auto rows = checkerBoard();
    rows[6][2] = '.';
    f.startLiveBoard(6, rows);
    std::vector<Unit*> column;
    for (int r = 5; r >= 0; --r) column.push_back(f.unitAt(r, 2));
    return column;
}

// Placed from the bottom up into an empty column, each upper unit steps after the one below it.
std::vector<Unit*> stackPlacedBottomUp(GameFixture& f) {
    auto rows = checkerBoard();
    for (auto& row : rows) row[2] = '.';
    f.startLiveBoard(6, rows);
    std::vector<Unit*> stack;
    for (int r = 5; r >= 3; --r) stack.push_back(&f.placeUnit(1 + r % 2, r, 2));
    return stack;
}

class StackFall : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackFall, EachUnitStartsAndSettlesInItsFrameAndTheFlagWaitsForTheLast) {
    const StackCase& c = GetParam();
    GameFixture f;
    const std::vector<Unit*> stack = c.stack(f);
    const int lastSettle = *std::max_element(c.settles.begin(), c.settles.end());
    std::vector<int> startFrame(stack.size(), -1), settleFrame(stack.size(), -1);
    for (int frame = 1; frame <= 20; ++frame) {
        f.runFrame();
        for (size_t n = 0; n < stack.size(); ++n) {
            if (startFrame[n] < 0 && stack[n]->movestep == 1) startFrame[n] = frame;
            if (settleFrame[n] < 0 && startFrame[n] > 0 && stack[n]->checkon == 1) settleFrame[n] = frame;
        }
        EXPECT_EQ(f.g.movestep, frame < lastSettle ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(startFrame, c.starts);
    EXPECT_EQ(settleFrame, c.settles);
    for (size_t n = 0; n < stack.size(); ++n) EXPECT_EQ(stack[n]->uv, 6 - static_cast<int>(n));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, StackFall,
    ::testing::Values(StackCase{"upper_units_stepping_first", dealtColumnOverAHole, {1, 2, 3, 4, 5, 6},
                                {3, 4, 5, 6, 7, 8}},
                      StackCase{"upper_units_stepping_after", stackPlacedBottomUp, {1, 1, 1}, {3, 3, 3}}),
    CaseName());

TEST(Fall, AMarkedUnitAboveAHoleStaysUntilItIsDestroyed) {
    GameFixture f;
    auto rows = checkerBoard();
    rows[2][0] = rows[2][1] = rows[2][2] = '1';  // a line that marks itself
    f.startLiveBoard(6, rows);
    Unit* marked = f.unitAt(2, 1);
    Unit* above = f.unitAt(1, 1);
    f.runFrame();
    ASSERT_EQ(marked->destroy, 1);
    static_cast<engine::Instance*>(f.unitAt(3, 1))->destroy();  // the cell below empties
    f.runFrames(10);
    EXPECT_EQ(marked->destroy, 1);
    EXPECT_EQ(marked->y, cellY(2));
    EXPECT_EQ(above->y, cellY(1));
    EXPECT_EQ(f.g.grid[3][1], 0);
}

TEST(Fall, ALandingOnAHeldUnitsCellSettles) {
    GameFixture f;
    auto rows = checkerBoard();
    rows[4][5] = '.';
    f.startLiveBoard(6, rows);
    f.g.grid[5][5] = firstSelected;  // the cell below the hole belongs to a held unit
    Unit* u = f.unitAt(3, 5);
    f.runFrames(3);
    EXPECT_EQ(u->uv, 4);
    EXPECT_EQ(u->checkon, 1);
    EXPECT_EQ(u->movestep, 0);
}

class NoFallStart : public ::testing::TestWithParam<BusyTerm> {};

TEST_P(NoFallStart, AUnitAboveAHoleWaitsAndFallsInTheFirstStepAfter) {
    GameFixture f;
    f.startLiveBoard(6, withCells(checkerBoard(), {{4, 3, '.'}}));
    Unit* u = f.unitAt(3, 3);
    GetParam().hold(f);
    f.runFrames(4);
    EXPECT_EQ(u->y, cellY(3));
    EXPECT_EQ(u->movestep, 0);
    EXPECT_EQ(f.g.grid[3][3], u->unitid);
    GetParam().release(f);
    f.runFrame();
    EXPECT_EQ(u->y, cellY(3) + 60);
}

INSTANTIATE_TEST_SUITE_P(States, NoFallStart, ::testing::Values(swapMoving, boardNotLive), CaseName());

}  // namespace
}  // namespace game::test
