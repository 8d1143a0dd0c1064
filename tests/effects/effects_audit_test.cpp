// Power-ups set off by real destructions, the bursts they leave and the pop-ups of
// a reshuffle, counted in frames from the frame t in which the first unit goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "board/unit_objects.hpp"
#include "common/grid.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "effects/blasts.hpp"
#include "effects/obj_effect.hpp"
#include "effects/obj_textup.hpp"
#include "tests/effects/recorded_draws.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::testing {
namespace {

using Cell = std::pair<int, int>;  // row, column

// The checker board with a line of three 1s: along row 0 from column 0, or down
// column 0 from row 0. The middle unit of the line carries the power-up.
std::vector<std::string> withLine(bool across) {
    if (across) return withCells(checkerBoard(), {{0, 0, '1'}, {0, 1, '1'}, {0, 2, '1'}});
    return withCells(checkerBoard(), {{0, 0, '1'}, {1, 0, '1'}, {2, 0, '1'}});
}

std::vector<std::uint64_t> serialsOf(const GameFixture& f, const engine::ObjectKind& kind) {
    std::vector<std::uint64_t> serials;
    f.world.forEach(kind, [&](engine::Instance& i) { serials.push_back(i.serial()); });
    return serials;
}

int playsThisFrame(GameFixture& f, Sound sound) {
    const auto& events = f.world.audio().eventsThisFrame();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const engine::SoundEvent& e) {
        return e.action == engine::SoundAction::Play && e.sound == sound;
    }));
}

std::vector<std::int64_t> popupPoints(const GameFixture& f) {
    std::vector<std::int64_t> points;
    f.world.forEach(obj_textup::objectKind,
                    [&](engine::Instance& i) { points.push_back(static_cast<obj_textup&>(i).scoreup); });
    return points;
}

// Runs the board until the line's units end their vanish: frame t has just run.
void runToTheLinesEnd(GameFixture& f, bool across, int code) {
    f.startLiveBoard(6, withLine(across));
    (across ? f.unitAt(0, 1) : f.unitAt(1, 0))->powerup = code;
    f.runUntil([&] { return f.count(obj_textup::objectKind) > 0; }, 100);
}

struct SetOffCase {
    const char* name;
    bool across;
    int code;
    int thunder, bomb;         // playbacks started in frame t
    std::vector<Cell> blasted;  // the resting units destroyed in frame t + 1
};

class SetOff : public ::testing::TestWithParam<SetOffCase> {};

// The matched carrier sets its code off in frame t; in frame t + 1 every resting
// unit in the blasts' areas is destroyed once, each with a burst and the points
// that go on with the wave (the line's three were 10, 20 and 30).
TEST_P(SetOff, AMatchedCarrierBlastsTheRestingUnitsInTheNextFrame) {
    const SetOffCase& c = GetParam();
    GameFixture f;
    runToTheLinesEnd(f, c.across, c.code);
    ASSERT_EQ(popupPoints(f), (std::vector<std::int64_t>{10, 20, 30}));
    EXPECT_EQ(playsThisFrame(f, sd_thunderhit), c.thunder);
    EXPECT_EQ(playsThisFrame(f, sd_bombeffect), c.bomb);

    std::vector<std::pair<Cell, std::uint64_t>> targets;
    for (const Cell& cell : c.blasted) {
        const Unit* unit = f.unitAt(cell.first, cell.second);
        ASSERT_NE(unit, nullptr) << cell.first << "," << cell.second;
        targets.push_back({cell, unit->serial()});
    }
    f.runFrame();

    std::multiset<std::pair<double, double>> bursts;
    f.world.forEach(obj_effect::objectKind, [&](engine::Instance& i) { bursts.insert({i.x, i.y}); });
    std::multiset<std::pair<double, double>> expectedBursts;
    for (const auto& [cell, serial] : targets) {
        EXPECT_FALSE(f.lives(serial)) << "unit at " << cell.first << "," << cell.second;
        EXPECT_EQ(f.g.grid[cell.first][cell.second], 0);
        expectedBursts.insert({cellX(cell.second), cellY(cell.first)});
    }
    EXPECT_EQ(bursts, expectedBursts);
    std::vector<std::int64_t> expectedPoints;
    std::int64_t score = 0;
    for (std::size_t m = 1; m <= 3 + targets.size(); ++m) {
        expectedPoints.push_back(10 * static_cast<std::int64_t>(m));
        score += expectedPoints.back();
    }
    EXPECT_EQ(popupPoints(f), expectedPoints);
    EXPECT_EQ(f.g.score, score);
}

std::vector<Cell> column1Below() { return {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}; }
std::vector<Cell> row0Right() { return {{0, 3}, {0, 4}, {0, 5}, {0, 6}}; }
std::vector<Cell> joined(std::vector<Cell> a, const std::vector<Cell>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SetOff,
    ::testing::Values(
        SetOffCase{"ColumnBlast", true, 1, 1, 0, column1Below()},
        SetOffCase{"RowBlast", false, 2, 1, 0, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}},
        SetOffCase{"Bomb", true, 3, 0, 1, {{1, 0}, {1, 1}, {1, 2}}},
        SetOffCase{"Cross", true, 4, 2, 0, joined(column1Below(), row0Right())},
        // Units under two of its blasts at once are destroyed and scored once.
        SetOffCase{"CrossBomb", true, 5, 2, 0, joined(joined(column1Below(), row0Right()), {{1, 0}, {1, 2}})},
        SetOffCase{"None", true, 0, 0, 0, {}}),
    [](const auto& p) { return std::string(p.param.name); });

struct LifeCase {
    const char* name;
    int code;
    const engine::ObjectKind* kind;
    int lastFrame;  // the last frame after t at whose end it still exists
};

class Life : public ::testing::TestWithParam<LifeCase> {};

// Everything a code makes exists from frame t; blasts end in the alarm pass of
// t + 6, lightning in that of t + 15, the bomb animation with its eight images.
TEST_P(Life, EachInstanceLivesItsFrames) {
    const LifeCase& c = GetParam();
    GameFixture f;
    runToTheLinesEnd(f, true, c.code);
    const auto made = serialsOf(f, *c.kind);
    ASSERT_EQ(made.size(), 1u);
    for (int after = 1; after <= c.lastFrame + 1; ++after) {
        f.runFrame();
        EXPECT_EQ(f.lives(made[0]), after <= c.lastFrame) << "frame t + " << after;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Life,
    ::testing::Values(LifeCase{"ColumnBlast", 1, &obj_desvline::objectKind, 5},
                      LifeCase{"ColumnLightning", 1, &obj_effectvline::objectKind, 14},
                      LifeCase{"RowBlastOfACross", 4, &obj_deshline::objectKind, 5},
                      LifeCase{"RowLightningOfACross", 4, &obj_effecthline::objectKind, 14},
                      LifeCase{"BombBlast", 3, &obj_bomb9::objectKind, 5},
                      LifeCase{"BombAnimation", 3, &obj_effectbomb::objectKind, 39},
                      LifeCase{"BombBlastOfACrossBomb", 5, &obj_bomb9::objectKind, 5}),
    [](const auto& p) { return std::string(p.param.name); });

// The start caps of the bolts that a frame drew, where each lightning starts.
int boltsStartingAt(const GameFixture& f, double x, double y) {
    int bolts = 0;
    for (const auto& draw : spriteDraws(f.canvas, thunderbolt_sprite_003))
        if (draw.x == x && draw.y == y) ++bolts;
    return bolts;
}

TEST(Lightning, IsDrawnInTheFifteenFramesFromTheOneThatMadeIt) {
    GameFixture f;
    runToTheLinesEnd(f, true, 4);
    int columnFrames = 0, rowFrames = 0;
    for (int after = 0; after <= 16; ++after) {
        if (after > 0) f.runFrame();
        columnFrames += boltsStartingAt(f, cellX(1), 320);
        rowFrames += boltsStartingAt(f, 20, cellY(0));
    }
    EXPECT_EQ(columnFrames, 15);
    EXPECT_EQ(rowFrames, 15);
}

struct BurstCase {
    const char* name;
    char kind;
    bool blasted;  // destroyed by a blast, else at the end of its vanish after a match
    int bursts;    // for each unit destroyed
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
    f.runUntil([&] { return f.count(obj_textup::objectKind) > 0; }, 100);

    std::map<std::pair<double, double>, int> made;
    f.world.forEach(obj_effect::objectKind, [&](engine::Instance& i) { ++made[{i.x, i.y}]; });
    ASSERT_EQ(popupPoints(f).size(), c.blasted ? 7u : 3u);
    for (int column = 0; column < (c.blasted ? boardSize : 3); ++column)
        EXPECT_EQ((made[{cellX(column), cellY(6)}]), c.bursts) << "column " << column;
    EXPECT_EQ(f.count(obj_effect::objectKind), c.bursts * (c.blasted ? boardSize : 3));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BurstOnDestruction,
                         ::testing::Values(BurstCase{"MatchedGreen", '1', false, 0},
                                           BurstCase{"MatchedFire", '7', false, 1},
                                           BurstCase{"BlastedRed", '6', true, 1},
                                           BurstCase{"BlastedFire", '7', true, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

struct Star {
    double x, y, size, angle, alpha;
    engine::Rgb colour;
};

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
    for (std::size_t k = 0; k < 15; ++k) {
        const Star& first = frames[0][k];
        const double speed = std::hypot(first.x - x, first.y - y);
        EXPECT_GE(speed, 2);
        EXPECT_LE(speed, 4);
        EXPECT_GE(first.size, 0.2);
        EXPECT_LE(first.size, 0.6);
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

// The dissolve of a reshuffle: every unit leaves a pop-up of 0 that rises one pixel
// a frame, no burst, and a carried power-up sets nothing off.
TEST(Reshuffle, EveryUnitLeavesAPopupOfZeroAndSetsNothingOff) {
    GameFixture f;
    f.startLiveBoard(6, deadBoard);
    for (Unit* unit : f.units()) unit->powerup = 5;
    f.g.countmove = 0;  // its scans found no move
    f.runUntil([&] { return f.count(obj_textup::objectKind) > 0; }, 100);
    EXPECT_EQ(popupPoints(f), std::vector<std::int64_t>(49, 0));
    EXPECT_EQ(f.count(obj_effect::objectKind), 0);
    for (const engine::ObjectKind* kind : {&obj_desvline::objectKind, &obj_deshline::objectKind,
                                           &obj_bomb9::objectKind, &obj_effectbomb::objectKind})
        EXPECT_EQ(f.count(*kind), 0) << kind->name;

    // The pop-ups of column 3, one a row: each a lone 0 at x + 20.
    for (int frame = 0; frame < 15; ++frame) {
        std::vector<double> ys, expected;
        for (const auto& draw : spriteDraws(f.canvas, spr_scoreday))
            if (draw.x == cellX(3) + 20) ys.push_back(draw.y);
        for (int row = 0; row < boardSize; ++row) expected.push_back(cellY(row) - frame);
        std::sort(ys.begin(), ys.end());
        EXPECT_EQ(ys, expected) << "frame " << frame;
        f.runFrame();
    }
    EXPECT_EQ(f.count(obj_textup::objectKind), 0);
}

}  // namespace
}  // namespace game::testing
