/*
 * Plays the opening of a level through GameFixture and checks the globals and units it leaves. The
 * play room's first frame must clear leftovers in the globals, the frames of a deal must place
 * units in row order until gamestart turns 1, and the kinds dealt must match the level. The tests
 * share no state, since each builds its own fixture.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/obj_tile.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {
namespace {

TEST(LevelStart, FrameZeroResetsWhatAnEarlierLevelLeft) {
    GameFixture f;
    Globals& g = f.g;
    g.select = g.newselect = g.moveon = g.checkre = g.p1 = g.p2 = 1;
    g.unit = 2;
    // The leftover is 0 here because the reset value is 1; a leftover equal to its reset value
    // would hide a missing reset.
    g.reon = 0;
    g.p2id = 3;
    g.destroycount = 5;
    g.destroyon = g.movestep = g.playon = g.movecheckall = g.cre = g.gamestart = g.unitre = 1;
    g.unitcre = 4;
    g.countmove = 7;
    g.unitcheckmove = 49;
    g.loopcheckmove = 3;
    g.target = 9999;
    g.unitdesre = 12;
    g.time = -4;
    g.score = 777;
    g.levelp = 3;
    f.world.gotoRoom(f.game.rooms.rm_play);
    f.runFrame();
    EXPECT_EQ(g.time, 99);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.target, 0);
    for (int v : {g.select, g.newselect, g.unit, g.moveon, g.checkre, g.p1, g.p2, g.p2id, g.destroycount,
                  g.destroyon, g.movestep, g.unitcre, g.playon, g.countmove, g.unitcheckmove,
                  g.loopcheckmove, g.movecheckall, g.cre, g.gamestart, g.unitre, g.unitdesre})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(g.reon, 1);
    EXPECT_EQ(f.units().size(), 0u);
}

TEST(LevelStart, DealsOneCellPerFrameOverItsTileAndGoesLiveAtFrame49) {
    GameFixture f;
    for (auto& row : f.g.grid) row.fill(4);  // a stale board from an earlier level
    f.startPlay(2);
    for (int k = 0; k < 49; ++k) {
        f.runFrame();
        ASSERT_EQ(f.roomFrame(), static_cast<std::uint64_t>(k + 1));
        // Row order: k = 10 is row 1, column 3, and k = 48 is the last cell, the one that makes
        // the board live.
        const int r = k / 7, c = k % 7;
        ASSERT_EQ(f.units().size(), static_cast<size_t>(k + 1)) << "frame " << k + 1;
        Unit* newest = f.units().back();
        EXPECT_EQ(newest->x, cellX(c));
        EXPECT_EQ(newest->y, cellY(r));
        EXPECT_EQ(newest->uv, r);
        EXPECT_EQ(newest->uh, c);
        EXPECT_EQ(f.g.grid[r][c], newest->unitid);
        EXPECT_EQ(f.count(obj_tile::objectKind), k + 1);
        EXPECT_EQ(f.g.gamestart, k == 48 ? 1 : 0) << "frame " << k + 1;
    }
    EXPECT_EQ(f.g.target, 1500 + 250 * 2);
    for (Unit* u : f.units()) EXPECT_EQ(f.g.grid[u->uv][u->uh], u->unitid);
}

struct KindsCase {
    int levelp;
    int highestKind;
};

class KindsByLevel : public ::testing::TestWithParam<KindsCase> {};

// Lowest kind 1, highest kind n and n distinct kinds together prove that no kind between is
// missing. Eight seeds give 392 units to draw from.
TEST_P(KindsByLevel, DealsTheLevelsKindsAndNeverKindSeven) {
    std::set<int> dealt;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        GameFixture f(seed);
        f.startPlay(GetParam().levelp);
        f.runFrames(49);
        for (Unit* u : f.units()) dealt.insert(u->unitid);
    }
    EXPECT_EQ(*dealt.begin(), 1);
    EXPECT_EQ(*dealt.rbegin(), GetParam().highestKind);
    EXPECT_EQ(dealt.size(), static_cast<size_t>(GetParam().highestKind));
}

// Levels 4 and 5 stand on either side of the step from five kinds to six.
INSTANTIATE_TEST_SUITE_P(Levels, KindsByLevel,
                         ::testing::Values(KindsCase{1, 5}, KindsCase{4, 5}, KindsCase{5, 6}, KindsCase{41, 6}));

}  // namespace
}  // namespace game::test
