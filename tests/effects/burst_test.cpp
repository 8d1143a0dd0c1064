// The burst of stars a blasted or a fire unit leaves: its particle system, the
// stars' flight and its end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <ostream>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "effects/blasts.hpp"
#include "effects/obj_effect.hpp"
#include "effects/obj_textup.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {
namespace {

// The burst is made between frames, so its system starts empty and the next frame fills it. The
// serial and the system id are copied out while the burst lives, because the reference must not be
// used once it is gone.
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
    // The limit of 40 lies above the longest life allowed below, so a burst that never ends fails
    // the check after the loop instead of hanging the test.
    while (f.lives(serial) && frames < 40) {
        EXPECT_LE(particles.count(system), 15);
        f.runFrame();
        ++frames;
    }
    EXPECT_FALSE(f.lives(serial));
    EXPECT_LE(frames, 32) << "life 15 to 30, then the first alarm pass with no star";
    EXPECT_GE(frames, 16);
    // A burst that went without freeing its particle system would pass the checks above and fail
    // here.
    EXPECT_EQ(particles.liveSystems(), 0);
}

struct Star {
    double x, y, size, angle, alpha;
    engine::Rgb colour;
};

// Copies a frame's particle draws in drawing order, skipping the other commands. The copies stay
// usable after later frames draw to the canvas.
std::vector<Star> starsDrawn(const GameFixture& f) {
    std::vector<Star> stars;
    for (const auto& command : f.canvas.commands())
        if (const auto* p = std::get_if<engine::ParticleDraw>(&command))
            stars.push_back({p->x, p->y, p->size, p->angle, p->alpha, p->colour});
    return stars;
}

// Each star keeps its size, speed, direction and angle for its whole life and fades.
TEST(Burst, StarsFlyStraightAtOneSpeedWithoutTurningAndFade) {
    GameFixture f;
    f.startPlay(6);
    f.runFrames(2);
    const double x = 360, y = 640;
    f.game.create<obj_effect>(x, y);
    std::vector<std::vector<Star>> frames;
    for (int n = 1; n <= 14; ++n) {  // the shortest life is 15 frames: all 15 stars live
        f.runFrame();
        frames.push_back(starsDrawn(f));
        ASSERT_EQ(frames.back().size(), 15u) << "frame c + " << n;
    }
    // Index k means the same star in all 14 frames, which holds as long as no star dies and the
    // drawing order stays the same.
    for (std::size_t k = 0; k < 15; ++k) {
        const Star& first = frames[0][k];
        // By its first drawing a star has moved one step from the burst's centre, so that distance
        // is its speed. A star first drawn at (361.8, 642.4) flies at 3 and must stand at (369,
        // 652) in the fifth frame, n = 4.
        const double speed = std::hypot(first.x - x, first.y - y);
        EXPECT_GE(speed, 2);
        EXPECT_LE(speed, 4);
        EXPECT_GE(first.size, 0.2);
        EXPECT_LE(first.size, 0.6);
        // Starting from 1.0 with a strict comparison, even the first drawn frame must already show
        // some fading.
        double alpha = 1.0;
        for (std::size_t n = 0; n < frames.size(); ++n) {
            const Star& star = frames[n][k];
            const double steps = static_cast<double>(n + 1);
            EXPECT_NEAR(star.x, x + (first.x - x) * steps, 1e-9) << "star " << k << ", frame " << n;
            EXPECT_NEAR(star.y, y + (first.y - y) * steps, 1e-9) << "star " << k << ", frame " << n;
            EXPECT_EQ(star.size, first.size);
            EXPECT_EQ(star.angle, first.angle);
            EXPECT_EQ(star.colour, engine::white);
            EXPECT_LT(star.alpha, alpha);
            EXPECT_GT(star.alpha, 0.1);
            alpha = star.alpha;
        }
    }
}

// The row blast makes seven bursts in one frame. If they shared a system or a particle type, the
// sets would hold fewer than seven ids.
TEST(Burst, BurstsMadeTogetherHaveSystemsOfTheirOwn) {
    GameFixture f;
    f.startLiveBoard(6, checkerBoard());
    f.runFrame();
    f.game.create<obj_deshline>(boardLeft, cellY(3));
    f.runFrame();
    std::vector<obj_effect*> bursts;
    f.world.forEach(obj_effect::objectKind,
                    [&](engine::Instance& i) { bursts.push_back(static_cast<obj_effect*>(&i)); });
    ASSERT_EQ(bursts.size(), 7u);
    // The bursts were made during the frame before; this one gives them their stars. The pointers
    // are read before the bursts end and not after.
    f.runFrame();
    std::set<engine::ParticleSystemId> systems;
    std::set<engine::ParticleTypeId> types;
    for (const obj_effect* burst : bursts) {
        systems.insert(burst->Sname);
        types.insert(burst->stars);
        EXPECT_EQ(f.world.particles().count(burst->Sname), 15);
    }
    EXPECT_EQ(systems.size(), 7u);
    EXPECT_EQ(types.size(), 7u);
    f.runUntil([&] { return f.count(obj_effect::objectKind) == 0; }, 40);
    EXPECT_EQ(f.world.particles().liveSystems(), 0);
}

// Forty frames outlast the longest life of a star, so an unchanged count shows that the stars
// stood still with their burst. The restart then has to free the system of an instance that is
// still deactivated.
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

struct BurstCase {
    const char* name;
    char kind;
    bool blasted;  // destroyed by a blast, else at the end of its vanish after a match
    int bursts;    // for each unit destroyed
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // its raw bytes.
    friend void PrintTo(const BurstCase& c, std::ostream* out) { *out << c.name; }
};

class BurstOnDestruction : public ::testing::TestWithParam<BurstCase> {};

TEST_P(BurstOnDestruction, OnlyBlastsAndFireBurst) {
    const BurstCase& c = GetParam();
    GameFixture f;
    // A line of three of the kind in row 6, or one unit of it in the row a blast sweeps.
    f.startLiveBoard(6, c.blasted ? withCells(checkerBoard(), {{6, 1, c.kind}})
                                  : withCells(checkerBoard(),
                                              {{6, 0, c.kind}, {6, 1, c.kind}, {6, 2, c.kind}}));
    if (c.blasted) {
        f.runFrame();
        f.game.create<obj_deshline>(boardLeft, cellY(6));
    }
    // The first pop-up marks the frame in which the units go, so the bursts are counted right
    // there, before later frames can end them or add others.
    f.runUntil([&] { return f.count(obj_textup::objectKind) > 0; }, 100);

    // Counts bursts by exact position. Looking up a cell without a burst yields 0, which is what
    // the matched green line expects.
    std::map<std::pair<double, double>, int> made;
    f.world.forEach(obj_effect::objectKind, [&](engine::Instance& i) { ++made[{i.x, i.y}]; });
    ASSERT_EQ(f.popupPoints().size(), c.blasted ? 7u : 3u);
    for (int column = 0; column < (c.blasted ? boardSize : 3); ++column)
        EXPECT_EQ((made[{cellX(column), cellY(6)}]), c.bursts) << "column " << column;
    // The total rules out bursts anywhere else: 7 for a blasted row, 3 for a matched fire line, 0
    // for a matched green one.
    EXPECT_EQ(f.count(obj_effect::objectKind), c.bursts * (c.blasted ? boardSize : 3));
}

// A blast makes either kind burst, while after a match only kind 7 does.
INSTANTIATE_TEST_SUITE_P(Kinds, BurstOnDestruction,
                         ::testing::Values(BurstCase{"MatchedGreen", '1', false, 0},
                                           BurstCase{"MatchedFire", '7', false, 1},
                                           BurstCase{"BlastedRed", '6', true, 1},
                                           BurstCase{"BlastedFire", '7', true, 1}),
                         CaseName());

}  // namespace
}  // namespace game::test
