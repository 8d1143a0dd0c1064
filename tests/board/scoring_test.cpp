/*
 * Plays waves on prepared boards and checks what they pay and which units they mark. The fixture
 * starts a live board from text rows and runs it frame by frame; the tests then read the game's
 * counters, the units' fields and the popups. Parameterised suites cover shapes and kinds, single
 * tests the timing between waves, refills and late settling. Several checks count exact frames, so
 * the order of steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "scan/line_rule.hpp"
#include "effects/blasts.hpp"
#include "effects/obj_textup.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {
namespace {

// The checker board with shapes of kind 1 on top.
std::vector<std::string> boardWith(const std::vector<std::pair<int, int>>& ones) {
    std::vector<std::string> rows = checkerBoard();
    for (auto [r, c] : ones) rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = '1';
    return rows;
}

// A popup is taken as the sign that a unit has been destroyed. One still showing from an earlier
// wave would satisfy this too early, so before a second wave the caller must wait until the old
// ones are gone.
void playUntilDestroyed(GameFixture& f) {
    f.runUntil([&] { return f.count(obj_textup::objectKind) > 0; }, 200);
}

// The points are those of the whole wave: the nth unit pays 10 * n, so three units give 10 + 20 +
// 30 = 60 and five give 150.
struct WaveCase {
    const char* shape;
    std::vector<std::pair<int, int>> cells;
    std::int64_t points;
};

class FirstWave : public ::testing::TestWithParam<WaveCase> {};

TEST_P(FirstWave, ScoresTenTimesTheUnitsOwedSoFar) {
    GameFixture f;
    f.startLiveBoard(6, boardWith(GetParam().cells));
    const auto scoreBefore = f.g.score;
    playUntilDestroyed(f);
    std::vector<std::int64_t> expected;
    for (size_t n = 1; n <= GetParam().cells.size(); ++n) expected.push_back(10 * static_cast<std::int64_t>(n));
    EXPECT_EQ(f.popupPoints(), expected);
    EXPECT_EQ(f.g.score - scoreBefore, GetParam().points);
    EXPECT_EQ(f.world.audio().playbacks(sd_des), 1);
    EXPECT_EQ(f.world.audio().playbacks(sd_sun), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FirstWave,
    ::testing::Values(WaveCase{"three", {{6, 0}, {6, 1}, {6, 2}}, 60},
                      WaveCase{"four", {{3, 1}, {3, 2}, {3, 3}, {3, 4}}, 100},
                      WaveCase{"five", {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}, 150},
                      WaveCase{"L", {{4, 0}, {5, 0}, {6, 0}, {6, 1}, {6, 2}}, 150}),
    [](const auto& p) { return std::string(p.param.shape); });

// A mark is the number of lines of three that run through the cell. In a row of four, cells 0 to 2
// and 1 to 3 are the lines, so the inner cells get 2 and the ends 1.
struct MarksCase {
    const char* shape;
    std::vector<std::pair<int, int>> cells;
    std::vector<int> marks;  // per cell, in the order of cells
};

class Marks : public ::testing::TestWithParam<MarksCase> {};

TEST_P(Marks, EachUnitCountsTheLinesThroughItsCell) {
    GameFixture f;
    f.startLiveBoard(6, boardWith(GetParam().cells));
    f.runFrame();
    int sum = 0;
    for (size_t n = 0; n < GetParam().cells.size(); ++n) {
        auto [r, c] = GetParam().cells[n];
        Unit* u = f.unitAt(r, c);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->ides, GetParam().marks[n]) << "cell " << r << "," << c;
        EXPECT_EQ(u->destroy, 1);
        sum += u->ides;
    }
    // The board's count is the sum of the marks, not the number of units: a four gives 1 + 2 + 2 +
    // 1 = 6.
    EXPECT_EQ(f.g.destroycount, sum);
    EXPECT_EQ(f.g.destroyon, 1);
}

// In the crossing fives the centre lies on three lines across and three down, hence 6. The T's
// junction at (2, 2) has one each way and gets 2.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Marks,
    ::testing::Values(
        MarksCase{"three", {{0, 0}, {0, 1}, {0, 2}}, {1, 1, 1}},
        MarksCase{"four", {{2, 0}, {2, 1}, {2, 2}, {2, 3}}, {1, 2, 2, 1}},
        MarksCase{"five", {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}}, {1, 2, 3, 2, 1}},
        MarksCase{"seven", {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}}, {1, 2, 3, 3, 3, 2, 1}},
        MarksCase{"T", {{2, 1}, {2, 2}, {2, 3}, {3, 2}, {4, 2}}, {1, 2, 1, 1, 1}},
        MarksCase{"plus", {{2, 3}, {3, 2}, {3, 3}, {3, 4}, {4, 3}}, {1, 1, 2, 1, 1}},
        MarksCase{"crossing fives",
                  {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {1, 3}, {2, 3}, {4, 3}, {5, 3}},
                  {1, 2, 6, 2, 1, 1, 2, 2, 1}}),
    [](const auto& p) {
        std::string name = p.param.shape;
        // GoogleTest takes only letters, digits and underscores in a parameter name, so the space
        // in "crossing fives" has to go.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(Cascade, ANewWaveAfterTheRefillStartsAgainAtTen) {
    GameFixture f;
    // Row 5 holds a line of three; once it is gone, column 0 drops 3,3 onto the 3 in row 6.
    auto rows = boardWith({{5, 0}, {5, 1}, {5, 2}});
    // Once row 5 is gone, these two come to rest in rows 4 and 5 and make the second line with the
    // 3 in row 6, without a swap.
    rows[3][0] = '3';
    rows[4][0] = '3';
    rows[6][0] = '3';
    f.startLiveBoard(6, rows);
    playUntilDestroyed(f);
    ASSERT_EQ(f.popupPoints(), (std::vector<std::int64_t>{10, 20, 30}));
    // The column settles during the refill; its line is marked only after the refill end.
    f.runUntil([&] { return f.g.cre == 0 && f.g.unitcre == 0; }, 400);
    f.runUntil([&] { return f.count(obj_textup::objectKind) == 0; }, 100);
    playUntilDestroyed(f);
    EXPECT_EQ(f.popupPoints().front(), 10);
}

TEST(Cascade, TheFirstUnitBlastedAfterAWaveOfThreeScoresForty) {
    GameFixture f;
    f.startLiveBoard(6, boardWith({{6, 0}, {6, 1}, {6, 2}}));
    f.runUntil([&] { return f.g.unitcre == 3; }, 100);
    ASSERT_EQ(f.g.cre, 0) << "before the wave's end and its refill";
    // Three units are gone but the wave has not ended, so the first unit blasted now is the fourth
    // of the same wave: 10 * (3 + 1) = 40.
    f.game.create<obj_deshline>(boardLeft, cellY(0));
    const auto before = f.popupPoints();
    f.runFrame();
    auto shown = f.popupPoints();
    // Cuts off the popups that were there before, which needs the list to keep older ones in
    // front.
    shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(before.size()));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 40);
    // With seven new popups, for example, the last must read 10 * (3 + 7) = 100.
    EXPECT_EQ(shown.back(), 10 * (3 + static_cast<std::int64_t>(shown.size())));
}

// ---------------------------------------------------------------- marking

TEST(Marking, ADealtLineIsMarkedInTheFrameTheDealEnds) {
    GameFixture f(2);  // its deal holds a ready-made line
    f.startPlay(6);
    f.runFrames(48);
    for (Unit* u : f.units()) ASSERT_EQ(u->destroy, 0);
    f.runFrame();
    int lines = 0;
    for (Unit* u : f.units()) {
        EXPECT_EQ(u->ides, linePairs(f.g.grid, u->uv, u->uh, u->unitid)) << u->uv << "," << u->uh;
        lines += u->ides;
    }
    EXPECT_GT(lines, 0);
    EXPECT_EQ(f.g.destroycount, lines);
    EXPECT_EQ(f.g.destroyon, 1);
}

// A line of kind 1 in row 6, marked in the first frame, while a 1 falls into
// the cell beside it and makes it a four.
TEST(Marking, AUnitThatSettlesBesideAVanishingLineCountsItAndJoinsTheWave) {
    GameFixture f;
    f.startLiveBoard(6, withCells(checkerBoard(), {{6, 0, '1'}, {6, 1, '1'}, {6, 2, '1'}, {6, 3, '.'}, {5, 3, '1'}}));
    Unit* faller = f.unitAt(5, 3);
    f.runFrame();
    ASSERT_EQ(f.g.movestep, 1) << "it falls";
    EXPECT_EQ(f.unitAt(6, 0)->destroy, 1) << "the line is marked while a unit falls";
    EXPECT_EQ(f.g.destroycount, 3);
    f.runFrames(2);
    EXPECT_EQ(faller->uv, 6);
    EXPECT_EQ(faller->powerup, 1) << "a horizontal four with the marked three";
    EXPECT_EQ(faller->destroy, 1) << "marked in the step of its settle";
    EXPECT_EQ(f.g.destroycount, 4) << "the marked 1s beside it get no mark for the new line";
    // In a fresh four this cell would count 2, as in the Marks suite; it was marked before the
    // fourth arrived and stays at 1.
    EXPECT_EQ(f.unitAt(6, 2)->ides, 1);
    EXPECT_EQ(f.g.unitcre, 0) << "no unit of the wave is gone yet";
}

struct KindCase {
    int kind;
    int spr;  // the number the unit picks its vanish sprite by
    const char* vanish;
    friend void PrintTo(const KindCase& c, std::ostream* out) { *out << "kind " << c.kind; }
};

class VanishSprite : public ::testing::TestWithParam<KindCase> {};

// A line of the kind in row 0, marked in the first frame.
TEST_P(VanishSprite, TheUnitHoldsItsKindsNumberAndShowsTheSpriteOfThatNumber) {
    const KindCase& k = GetParam();
    const char kind = static_cast<char>('0' + k.kind);
    GameFixture f;
    f.startLiveBoard(6, withCells(checkerBoard(), {{0, 0, kind}, {0, 1, kind}, {0, 2, kind}}));
    Unit* u = f.unitAt(0, 1);
    EXPECT_EQ(u->spr, k.spr);
    f.runFrame();
    ASSERT_EQ(u->destroy, 1);
    EXPECT_EQ(f.world.sprites()[u->sprite].name, k.vanish);
}

// The numbers do not rise steadily with the kind: kind 5 has 10 and kind 6 has 8, so they can't be
// worked out as twice the kind less two.
INSTANTIATE_TEST_SUITE_P(Kinds, VanishSprite,
                         ::testing::Values(KindCase{1, 0, "spr_green_vanish"}, KindCase{2, 2, "spr_orange_vanish"},
                                           KindCase{3, 4, "spr_yellow_vanish"}, KindCase{4, 6, "spr_purple_vanish"},
                                           KindCase{5, 10, "spr_blue_vanish"}, KindCase{6, 8, "spr_red_vanish"},
                                           KindCase{7, 12, "spr_fire_vanish"}),
                         [](const auto& p) { return "kind" + std::to_string(p.param.kind); });

}  // namespace
}  // namespace game::test
