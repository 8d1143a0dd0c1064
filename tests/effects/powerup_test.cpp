#include <gtest/gtest.h>

#include "effects/blasts.hpp"
#include "effects/obj_effect.hpp"
#include "effects/obj_textup.hpp"
#include "board/unit_objects.hpp"
#include "effects/scr_powerup.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::testing {
namespace {

struct Made {
    std::string object;
    double x, y;
    bool operator==(const Made&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Made& m) {
    return out << m.object << "@(" << m.x << "," << m.y << ")";
}

struct PowerUpCase {
    int code;
    std::vector<Made> made;
    int thunder, bomb;
};

class PowerUp : public ::testing::TestWithParam<PowerUpCase> {};

TEST_P(PowerUp, MakesItsBlastsInOrderWithTheirSounds) {
    GameFixture f;
    f.startPlay(6);
    std::vector<engine::Instance*> before;
    f.world.forEachInstance([&](engine::Instance& i) { before.push_back(&i); });
    scr_powerup(f.game, GetParam().code, 360, 640);
    std::vector<Made> made;
    f.world.forEachInstance([&](engine::Instance& i) {
        if (std::find(before.begin(), before.end(), &i) == before.end())
            made.push_back({std::string(i.kind().name), i.x, i.y});
    });
    EXPECT_EQ(made, GetParam().made);
    EXPECT_EQ(f.world.audio().playbacks(sd_thunderhit), GetParam().thunder);
    EXPECT_EQ(f.world.audio().playbacks(sd_bombeffect), GetParam().bomb);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PowerUp,
    ::testing::Values(
        PowerUpCase{0, {}, 0, 0}, PowerUpCase{-1, {}, 0, 0}, PowerUpCase{6, {}, 0, 0},
        PowerUpCase{1, {{"obj_desvline", 360, 290}, {"obj_effectvline", 360, 290}}, 1, 0},
        PowerUpCase{2, {{"obj_deshline", 10, 640}, {"obj_effecthline", 10, 640}}, 1, 0},
        PowerUpCase{3, {{"obj_effectbomb", 360, 640}, {"obj_bomb9", 360, 640}}, 0, 1},
        PowerUpCase{4, {{"obj_desvline", 360, 290}, {"obj_effectvline", 360, 290},
                        {"obj_deshline", 10, 640}, {"obj_effecthline", 10, 640}}, 2, 0},
        PowerUpCase{5, {{"obj_desvline", 360, 290}, {"obj_effectvline", 360, 290},
                        {"obj_deshline", 10, 640}, {"obj_effecthline", 10, 640}, {"obj_bomb9", 360, 640}}, 2, 0}),
    [](const auto& p) { return "code" + std::to_string(p.param.code < 0 ? 9 : p.param.code); });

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
    std::vector<std::int64_t> points;
    f.world.forEach(obj_textup::objectKind,
                    [&](engine::Instance& i) { points.push_back(static_cast<obj_textup&>(i).scoreup); });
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

TEST(Blast, AChainGoesOnWithTheWavesPoints) {
    GameFixture f;
    f.startLiveBoard(6, checkerBoard());
    f.unitAt(0, 4)->powerup = 2;  // blasted, it sets off a row blast of its own
    f.runFrame();
    f.game.create<obj_desvline>(cellX(4), boardTop);
    f.runFrames(3);
    std::vector<std::int64_t> points;
    f.world.forEach(obj_textup::objectKind,
                    [&](engine::Instance& i) { points.push_back(static_cast<obj_textup&>(i).scoreup); });
    // The column's seven, then the rest of row 0 in the next frame: 13 in one count.
    ASSERT_EQ(points.size(), 13u);
    EXPECT_EQ(points.back(), 130);
}

TEST(Burst, FifteenStarsAFrameAfterItIsMadeAndGoneWithTheLastStar) {
    GameFixture f;
    f.startPlay(6);
    auto& burst = f.game.create<obj_effect>(200, 500);
    const auto serial = burst.serial();
    const auto system = burst.Sname;
    auto& particles = f.world.particles();
    EXPECT_EQ(particles.count(system), 0);
    f.runFrame();
    EXPECT_EQ(particles.count(system), 15);
    int frames = 1;
    while (f.lives(serial) && frames < 40) {
        EXPECT_LE(particles.count(system), 15);
        f.runFrame();
        ++frames;
    }
    EXPECT_FALSE(f.lives(serial));
    EXPECT_LE(frames, 32) << "life 15 to 30, then the first alarm pass with no star";
    EXPECT_GE(frames, 16);
    EXPECT_EQ(particles.liveSystems(), 0);
}

TEST(Burst, ABurstFrozenByThePauseKeepsItsStarsAndTheRoomEndFreesIt) {
    GameFixture f;
    f.startPlay(6);
    auto& burst = f.game.create<obj_effect>(200, 500);
    f.runFrames(2);
    const int stars = f.world.particles().count(burst.Sname);
    f.world.deactivateAllExcept(*f.control());
    f.runFrames(40);
    EXPECT_EQ(f.world.particles().count(burst.Sname), stars);
    f.world.restartRoom();
    f.runFrame();
    EXPECT_EQ(f.world.particles().liveSystems(), 0);
}

}  // namespace
}  // namespace game::testing
