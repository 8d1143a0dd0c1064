// The blasts a power-up makes, frame by frame: which units they take, when, and
// what the wave's count makes of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board/unit_objects.hpp"
#include "common/sounds.hpp"
#include "effects/blasts.hpp"
#include "effects/obj_effect.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {
namespace {

// A blast made after frame t's collision pass; a unit put into its strip before
// frame t + k is destroyed in that frame for k = 1 to 5, and not from k = 6 on.
class BlastLife : public ::testing::TestWithParam<int> {};

TEST_P(BlastLife, MeetsUnitsInTheCollisionPassesOfItsNextFiveFramesOnly) {
    const int k = GetParam();
    GameFixture f;
    auto rows = checkerBoard();
    for (auto& row : rows) row[2] = '.';  // an empty column for the strip
    f.startLiveBoard(6, rows);
    f.runFrame();
    f.game.create<obj_desvline>(cellX(2), boardTop);
    f.runFrames(k - 1);
    f.g.nameunit = 1;
    f.g.vline = 6;
    f.g.hline = 2;
    f.g.grid[6][2] = 1;
    const auto unit = createUnit(f.game, 1, cellX(2), cellY(6)).serial();
    f.runFrame();
    EXPECT_EQ(f.lives(unit), k > 5) << "frame t + " << k;
}

INSTANTIATE_TEST_SUITE_P(Frames, BlastLife, ::testing::Values(1, 2, 3, 4, 5, 6, 7));

TEST(Blast, AUnitUnderTwoBlastsIsDestroyedAndScoredOnce) {
    GameFixture f;
    f.startLiveBoard(6, checkerBoard());
    f.runFrame();
    f.game.create<obj_desvline>(cellX(3), boardTop);
    f.game.create<obj_deshline>(boardLeft, cellY(3));
    f.runFrame();
    // The column and the row: 13 units, each once, their points 10 to 130.
    const std::vector<std::int64_t> points = f.popupPoints();
    ASSERT_EQ(points.size(), 13u);
    for (size_t n = 0; n < points.size(); ++n) EXPECT_EQ(points[n], 10 * static_cast<std::int64_t>(n + 1));
    EXPECT_EQ(f.count(obj_effect::objectKind), 13);
    EXPECT_EQ(f.g.destroycount, 0);
    EXPECT_EQ(f.g.destroyon, 1);
}

TEST(Blast, AFallingUnitIsSparedAndOneThatSettlesInsideDies) {
    GameFixture f;
    auto rows = checkerBoard();
    rows[6][1] = '.';  // the unit above falls into the bottom row
    f.startLiveBoard(6, rows);
    Unit* faller = f.unitAt(5, 1);
    const auto serial = faller->serial();
    f.runFrame();  // its fall has begun: between two cells
    ASSERT_EQ(faller->movestep, 1);
    f.game.create<obj_deshline>(boardLeft, cellY(6));  // the bottom row's strip
    f.runFrame();
    EXPECT_TRUE(f.lives(serial)) << "between two cells: spared";
    f.runFrame();
    EXPECT_FALSE(f.lives(serial)) << "settled inside a living blast: destroyed that frame";
}

// Row 3 holds a four of kind 1 (marks 1, 2, 2, 1); a column blast then takes
// column 1, the four's unit with two marks among them.
TEST(Blast, TakesAMarkedUnitAtOnceWithItsMarksAndNoVanishSound) {
    GameFixture f;
    f.startLiveBoard(6, withCells(checkerBoard(), {{3, 0, '1'}, {3, 1, '1'}, {3, 2, '1'}, {3, 3, '1'}}));
    f.runFrame();
    Unit* marked = f.unitAt(3, 1);
    ASSERT_EQ(marked->ides, 2);
    const auto serial = marked->serial();
    ASSERT_EQ(f.g.destroycount, 6);
    f.game.create<obj_desvline>(cellX(1), boardTop);
    f.runFrame();
    EXPECT_FALSE(f.lives(serial));
    EXPECT_EQ(f.g.destroycount, 4);
    EXPECT_EQ(f.count(obj_effect::objectKind), 7) << "a burst for each blasted unit";
    EXPECT_EQ(f.world.audio().playbacks(sd_sun), 0);
    EXPECT_EQ(f.unitAt(3, 0)->destroy, 1) << "the rest of the four vanishes on";
}

TEST(Blast, AChainGoesOnWithTheWavesPoints) {
    GameFixture f;
    f.startLiveBoard(6, checkerBoard());
    f.unitAt(0, 4)->powerup = 2;  // blasted, it sets off a row blast of its own
    f.runFrame();
    f.game.create<obj_desvline>(cellX(4), boardTop);
    f.runFrames(3);
    const std::vector<std::int64_t> points = f.popupPoints();
    // The column's seven, then the rest of row 0 in the next frame: 13 in one count.
    ASSERT_EQ(points.size(), 13u);
    EXPECT_EQ(points.back(), 130);
}

}  // namespace
}  // namespace game::test
