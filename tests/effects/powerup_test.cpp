// What each power-up code makes, and what a matched carrier sets off in the
// frames t and t + 1 from the frame t in which its line's units go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/grid.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "effects/blasts.hpp"
#include "effects/obj_effect.hpp"
#include "effects/obj_textup.hpp"
#include "effects/scr_powerup.hpp"
#include "tests/effects/recorded_draws.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {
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

// The checker board with a line of three 1s: along row 0 from column 0, or down
// column 0 from row 0. The middle unit of the line carries the power-up.
std::vector<std::string> withLine(bool across) {
    if (across) return withCells(checkerBoard(), {{0, 0, '1'}, {0, 1, '1'}, {0, 2, '1'}});
    return withCells(checkerBoard(), {{0, 0, '1'}, {1, 0, '1'}, {2, 0, '1'}});
}

// Runs the board until the line's units end their vanish: frame t has just run.
void runToTheLinesEnd(GameFixture& f, bool across, int code) {
    f.startLiveBoard(6, withLine(across));
    (across ? f.unitAt(0, 1) : f.unitAt(1, 0))->powerup = code;
    f.runUntil([&] { return f.count(obj_textup::objectKind) > 0; }, 100);
}

int playsThisFrame(GameFixture& f, Sound sound) {
    const auto& events = f.world.audio().eventsThisFrame();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const engine::SoundEvent& e) {
        return e.action == engine::SoundAction::Play && e.sound == sound;
    }));
}

using Cell = std::pair<int, int>;  // row, column

struct SetOffCase {
    const char* name;
    bool across;
    int code;
    int thunder, bomb;          // playbacks started in frame t
    std::vector<Cell> blasted;  // the resting units destroyed in frame t + 1
    friend void PrintTo(const SetOffCase& c, std::ostream* out) { *out << c.name; }
};

class SetOff : public ::testing::TestWithParam<SetOffCase> {};

// The matched carrier sets its code off in frame t; in frame t + 1 every resting
// unit in the blasts' areas is destroyed once, each with a burst and the points
// that go on with the wave (the line's three were 10, 20 and 30).
TEST_P(SetOff, AMatchedCarrierBlastsTheRestingUnitsInTheNextFrame) {
    const SetOffCase& c = GetParam();
    GameFixture f;
    runToTheLinesEnd(f, c.across, c.code);
    ASSERT_EQ(f.popupPoints(), (std::vector<std::int64_t>{10, 20, 30}));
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
    EXPECT_EQ(f.popupPoints(), expectedPoints);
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
    CaseName());

struct LifeCase {
    const char* name;
    int code;
    const engine::ObjectKind* kind;
    int lastFrame;  // the last frame after t at whose end it still exists
    friend void PrintTo(const LifeCase& c, std::ostream* out) { *out << c.name; }
};

class Life : public ::testing::TestWithParam<LifeCase> {};

// Everything a code makes exists from frame t; blasts end in the alarm pass of
// t + 6, lightning in that of t + 15, the bomb animation with its eight images.
TEST_P(Life, EachInstanceLivesItsFrames) {
    const LifeCase& c = GetParam();
    GameFixture f;
    runToTheLinesEnd(f, true, c.code);
    std::vector<std::uint64_t> made;
    f.world.forEach(*c.kind, [&](engine::Instance& i) { made.push_back(i.serial()); });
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
    CaseName());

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

}  // namespace
}  // namespace game::test
