#include <gtest/gtest.h>

#include "tests/support/boards.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::testing {
namespace {

struct Spawn {
    int frame;
    int column;
};

// Runs a refill of the given owed units from the frame after the board is set,
// recording when (relative to the first trigger frame T) and where each unit appears.
std::vector<Spawn> refill(GameFixture& f, int owed, int frames) {
    f.g.unitcre = owed;
    f.g.cre = 1;  // the destroy wave has just ended
    std::vector<Spawn> spawns;
    size_t known = f.units().size();
    for (int t = 0; t < frames; ++t) {
        f.runFrame();
        auto all = f.units();
        for (size_t n = known; n < all.size(); ++n) spawns.push_back({t, all[n]->uh});
        known = all.size();
    }
    return spawns;
}

TEST(Refill, TheRightmostEmptyTopCellFirst) {
    GameFixture f;
    auto rows = checkerBoard();
    rows[0][1] = rows[0][4] = '.';
    f.startLiveBoard(6, rows);
    const auto spawns = refill(f, 2, 20);
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[0].column, 4);
    EXPECT_EQ(spawns[0].frame, 3);
    EXPECT_EQ(spawns[1].column, 1);
    EXPECT_EQ(spawns[1].frame, 9);  // the unit stayed in its top cell: next trigger 6 frames on
    EXPECT_EQ(f.g.cre, 0);
    EXPECT_EQ(f.g.unitcre, 0);
    EXPECT_EQ(f.g.loopcheckmove, 1);
}

TEST(Refill, FillsColumnsOneAfterAnotherFromTheRight) {
    // Columns 6, 4, 2 and 0 have 3, 1, 2 and 7 empty cells at the top.
    GameFixture f;
    auto rows = checkerBoard();
    for (int r = 0; r < 3; ++r) rows[static_cast<size_t>(r)][6] = '.';
    rows[0][4] = '.';
    for (int r = 0; r < 2; ++r) rows[static_cast<size_t>(r)][2] = '.';
    for (int r = 0; r < 7; ++r) rows[static_cast<size_t>(r)][0] = '.';
    f.startLiveBoard(6, rows);
    const auto spawns = refill(f, 13, 120);
    const std::vector<int> frames{3, 11, 17, 23, 29, 35, 41, 57, 71, 83, 93, 101, 107};
    const std::vector<int> columns{6, 6, 6, 4, 2, 2, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(spawns.size(), frames.size());
    for (size_t n = 0; n < frames.size(); ++n) {
        EXPECT_EQ(spawns[n].frame, frames[n]) << "spawn " << n;
        EXPECT_EQ(spawns[n].column, columns[n]) << "spawn " << n;
    }
}

TEST(Refill, AUnitAboveAFilledCellNeverFallsAndKeepsNoCode) {
    GameFixture f;
    auto rows = checkerBoard();
    rows[0][3] = '.';
    f.startLiveBoard(6, rows);
    refill(f, 1, 10);
    Unit* u = f.unitAt(0, 3);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->powerup, 0);
    EXPECT_EQ(u->checkon, 1);
}

}  // namespace
}  // namespace game::testing
