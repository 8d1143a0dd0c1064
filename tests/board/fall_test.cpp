#include <gtest/gtest.h>

#include "tests/support/boards.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::testing {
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

TEST(Fall, AStackAboveAHoleStartsOneFrameApartAndTheFlagWaitsForTheLast) {
    // Units are created row by row, so each upper unit steps before the one below it.
    GameFixture f;
    auto rows = checkerBoard();
    rows[6][2] = '.';
    f.startLiveBoard(6, rows);
    std::vector<Unit*> column;
    for (int r = 5; r >= 0; --r) column.push_back(f.unitAt(r, 2));
    std::vector<int> startFrame(column.size(), -1), settleFrame(column.size(), -1);
    for (int frame = 1; frame <= 20; ++frame) {
        f.runFrame();
        for (size_t n = 0; n < column.size(); ++n) {
            if (startFrame[n] < 0 && column[n]->movestep == 1) startFrame[n] = frame;
            if (settleFrame[n] < 0 && startFrame[n] > 0 && column[n]->checkon == 1) settleFrame[n] = frame;
        }
        if (settleFrame.back() < 0) {
            EXPECT_EQ(f.g.movestep, 1) << "frame " << frame;
        }
    }
    for (size_t n = 0; n < column.size(); ++n) {
        EXPECT_EQ(startFrame[n], static_cast<int>(n) + 1);
        EXPECT_EQ(settleFrame[n], static_cast<int>(n) + 3);
    }
    EXPECT_EQ(f.g.movestep, 0);
}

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

}  // namespace
}  // namespace game::testing
