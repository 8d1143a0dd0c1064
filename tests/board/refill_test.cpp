#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <vector>

#include "board/obj_tile.hpp"
#include "effects/blasts.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {
namespace {

// Units created since the newest one already seen; `newest` is brought up to date.
std::vector<Unit*> newUnits(const GameFixture& f, std::uint64_t& newest) {
    std::vector<Unit*> fresh;
    for (Unit* u : f.units())
        if (u->serial() > newest) fresh.push_back(u);
    for (const Unit* u : fresh) newest = std::max(newest, u->serial());
    return fresh;
}

std::uint64_t newestUnit(const GameFixture& f) {
    std::uint64_t newest = 0;
    newUnits(f, newest);
    return newest;
}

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

// A unit spawned above a hole does not stop in its top cell.
TEST(Refill, AUnitSpawnedAboveAHoleFallsInItsFirstStep) {
    GameFixture f;
    auto rows = checkerBoard();
    rows[0][5] = rows[1][5] = '.';
    f.startLiveBoard(6, rows);
    f.g.unitcre = 2;
    f.g.cre = 1;  // a wave has just ended
    const size_t before = f.units().size();
    f.runUntil([&] { return f.units().size() > before; }, 10);
    Unit* spawned = f.units().back();
    EXPECT_EQ(spawned->movestep, 1);
    EXPECT_EQ(spawned->y, cellY(0) + 60);
    EXPECT_EQ(f.g.grid[0][5], 0);
}

TEST(Refill, AWaveEndingOverAnEmptyTopCellSchedulesItsSpawnInTheSameStep) {
    GameFixture f;
    f.startLiveBoard(6, withCells(checkerBoard(), {{0, 5, '.'}}));
    f.g.unitcre = 1;
    f.g.destroyon = 1;  // the wave's last mark has just been cleared
    f.runFrame();
    EXPECT_EQ(f.g.destroyon, 0);
    EXPECT_EQ(f.g.playon, 0);
    EXPECT_EQ(f.g.cre, 1);
    EXPECT_EQ(f.control()->cre, 1) << "the spawn lock";
    EXPECT_EQ(f.control()->j, 5);
    EXPECT_EQ(f.control()->alarm(1), 3);
    std::uint64_t known = newestUnit(f);
    f.runFrames(2);
    EXPECT_TRUE(newUnits(f, known).empty());
    f.runFrame();
    const auto spawned = newUnits(f, known);
    ASSERT_EQ(spawned.size(), 1u) << "three frames after the wave's end";
    EXPECT_EQ(spawned[0]->x, cellX(5));
    EXPECT_EQ(spawned[0]->y, cellY(0));
}

TEST(Refill, TheLastSpawnEndsTheRefillInItsAlarmAndTheLockStaysOnThreeFrames) {
    GameFixture f;
    // A line left standing while the refill is pending is marked only at its end.
    f.startLiveBoard(6, withCells(checkerBoard(), {{0, 6, '.'}, {6, 0, '1'}, {6, 1, '1'}, {6, 2, '1'}}));
    f.g.unitcre = 1;
    f.g.cre = 1;
    f.runFrame();  // T: the spawn is scheduled
    Unit* inLine = f.unitAt(6, 1);
    ASSERT_NE(inLine, nullptr);
    f.runFrames(2);
    EXPECT_EQ(inLine->destroy, 0) << "nothing is marked while the refill is pending";
    const int cycle = f.g.loopcheckmove;
    f.runFrame();  // T + 3: the spawn and the refill end
    EXPECT_EQ(f.g.cre, 0);
    EXPECT_EQ(f.g.unitcre, 0);
    EXPECT_EQ(f.g.loopcheckmove, cycle + 1);
    EXPECT_EQ(f.g.unitcheckmove, 0);
    EXPECT_EQ(f.g.countmove, 0);
    EXPECT_EQ(f.g.movecheckall, 0);
    EXPECT_EQ(inLine->destroy, 1) << "marked in the very frame of the refill end";
    EXPECT_EQ(f.g.destroyon, 1);
    for (int t = 4; t <= 5; ++t) {
        f.runFrame();
        EXPECT_EQ(f.control()->cre, 1) << "T + " << t;
    }
    f.runFrame();
    EXPECT_EQ(f.control()->cre, 0) << "released at T + 6";
}

TEST(Refill, WithNoEmptyTopCellNothingIsScheduledYetTheWaitFlagIsClearedEachStep) {
    GameFixture f;
    f.startLiveBoard(6, checkerBoard());
    f.g.unitcre = 1;  // owed, but the units above the emptied cell have not begun to fall
    f.g.cre = 1;
    for (int t = 0; t < 10; ++t) {
        f.g.movecheckall = 1;
        f.runFrame();
        EXPECT_EQ(f.g.movecheckall, 0);
        EXPECT_EQ(f.control()->cre, 0);
        EXPECT_EQ(f.control()->alarm(1), -1);
    }
    EXPECT_EQ(f.g.unitcre, 1);
}

// Column 6 has one empty top cell, column 0 two units at the bottom under five
// empty cells; with a blast, a column blast takes those two after the first spawn.
struct BlastDuringRefillCase {
    const char* name;
    bool blast;
    int spawns;
    friend void PrintTo(const BlastDuringRefillCase& c, std::ostream* out) { *out << c.name; }
};

class BlastDuringRefill : public ::testing::TestWithParam<BlastDuringRefillCase> {};

TEST_P(BlastDuringRefill, UnitsDestroyedMeanwhileLengthenTheRefill) {
    auto rows = withCells(checkerBoard(), {{0, 6, '.'}});
    for (int r = 0; r < 5; ++r) rows[static_cast<size_t>(r)][0] = '.';
    GameFixture f;
    f.startLiveBoard(6, rows);
    f.g.unitcre = 6;
    f.g.cre = 1;
    std::uint64_t known = newestUnit(f);
    int spawned = 0, refillEndAt = -1, waveEnds = 0;
    for (int t = 0; t < 400 && refillEndAt < 0; ++t) {
        const int destroyonBefore = f.g.destroyon;
        f.runFrame();
        if (destroyonBefore == 1 && f.g.destroyon == 0) ++waveEnds;
        spawned += static_cast<int>(newUnits(f, known).size());
        if (f.g.cre == 0) {
            refillEndAt = spawned;
        } else {
            ASSERT_LT(spawned, GetParam().spawns) << "the refill outlasts its owed units";
        }
        if (t == 3 && GetParam().blast) {
            ASSERT_EQ(spawned, 1);
            f.game.create<obj_desvline>(cellX(0), boardTop);
        }
    }
    EXPECT_EQ(refillEndAt, GetParam().spawns);
    EXPECT_EQ(waveEnds, GetParam().blast ? 1 : 0);
    EXPECT_EQ(f.g.unitcre, 0);
    for (int r = 0; r < boardSize; ++r) EXPECT_NE(f.g.grid[r][0], 0) << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(Refill, BlastDuringRefill,
                         ::testing::Values(BlastDuringRefillCase{"without_a_blast", false, 6},
                                           BlastDuringRefillCase{"two_units_blasted", true, 8}),
                         CaseName());

struct RefillKindsCase {
    int levelp;
    int highestKind;
    friend void PrintTo(const RefillKindsCase& c, std::ostream* out) { *out << "level " << c.levelp; }
};

class RefillKinds : public ::testing::TestWithParam<RefillKindsCase> {};

TEST_P(RefillKinds, DrawTheKindsOfTheLastDealWithoutATile) {
    std::set<int> drawn;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        GameFixture f(seed);
        auto rows = checkerBoard();
        rows[0] = rows[1] = ".......";
        f.startLiveBoard(GetParam().levelp, rows);
        const int tiles = f.count(obj_tile::objectKind);
        f.g.unitcre = 2 * boardSize;
        f.g.cre = 1;
        std::uint64_t known = newestUnit(f);
        f.runUntil([&] { return f.g.cre == 0; }, 400);
        for (const Unit* u : newUnits(f, known)) drawn.insert(u->unitid);
        EXPECT_EQ(f.count(obj_tile::objectKind), tiles);
    }
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), GetParam().highestKind);
    EXPECT_EQ(drawn.size(), static_cast<size_t>(GetParam().highestKind));
}

INSTANTIATE_TEST_SUITE_P(Refill, RefillKinds,
                         ::testing::Values(RefillKindsCase{4, 5}, RefillKindsCase{5, 6}));

}  // namespace
}  // namespace game::test
