#include <gtest/gtest.h>

#include <algorithm>

#include "effects/obj_textup.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::testing {
namespace {

// The checker board with shapes of kind 1 on top.
std::vector<std::string> boardWith(const std::vector<std::pair<int, int>>& ones) {
    std::vector<std::string> rows = checkerBoard();
    for (auto [r, c] : ones) rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = '1';
    return rows;
}

std::vector<std::int64_t> popups(const GameFixture& f) {
    std::vector<std::int64_t> shown;
    f.world.forEach(obj_textup::objectKind,
                    [&](engine::Instance& i) { shown.push_back(static_cast<obj_textup&>(i).scoreup); });
    std::sort(shown.begin(), shown.end());
    return shown;
}

void playUntilDestroyed(GameFixture& f) {
    f.runUntil([&] { return f.count(obj_textup::objectKind) > 0; }, 200);
}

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
    EXPECT_EQ(popups(f), expected);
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
    EXPECT_EQ(f.g.destroycount, sum);
    EXPECT_EQ(f.g.destroyon, 1);
}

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
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(Cascade, ANewWaveAfterTheRefillStartsAgainAtTen) {
    GameFixture f;
    // Row 5 holds a line of three; once it is gone, column 0 drops 3,3 onto the 3 in row 6.
    auto rows = boardWith({{5, 0}, {5, 1}, {5, 2}});
    rows[3][0] = '3';
    rows[4][0] = '3';
    rows[6][0] = '3';
    f.startLiveBoard(6, rows);
    playUntilDestroyed(f);
    ASSERT_EQ(popups(f), (std::vector<std::int64_t>{10, 20, 30}));
    // The column settles during the refill; its line is marked only after the refill end.
    f.runUntil([&] { return f.g.cre == 0 && f.g.unitcre == 0; }, 400);
    f.runUntil([&] { return f.count(obj_textup::objectKind) == 0; }, 100);
    playUntilDestroyed(f);
    EXPECT_EQ(popups(f).front(), 10);
}

}  // namespace
}  // namespace game::testing
