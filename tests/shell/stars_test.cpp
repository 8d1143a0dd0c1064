#include <gtest/gtest.h>

#include <vector>

#include "common/sprites.hpp"
#include "shell/level_page.hpp"
#include "tests/effects/recorded_draws.hpp"
#include "tests/shell/shell_steps.hpp"

namespace game::test {
namespace {

// The stars that the results board drew in the last frame, in drawing order.
std::vector<engine::SpriteDraw> resultStarsDrawn(const GameFixture& f) {
    std::vector<engine::SpriteDraw> stars;
    for (const auto& draw : spriteDraws(f.canvas))
        if (draw.sprite == spr_star1 || draw.sprite == spr_star2 || draw.sprite == spr_star3)
            stars.push_back(draw);
    return stars;
}

struct ResultCase {
    int level;
    std::int64_t score;
    int stars;
};

class ResultsBoardStars : public ::testing::TestWithParam<ResultCase> {};

// Each star needs a score strictly above target + factor x levelp, and on a won
// level `levelp` already names the next level: for level L the factor is L + 1.
TEST_P(ResultsBoardStars, FollowTheScoreAboveEachBound) {
    const ResultCase& c = GetParam();
    GameFixture f;
    endLevel(f, c.level, c.score);
    f.runFrame();
    const auto stars = resultStarsDrawn(f);
    ASSERT_EQ(static_cast<int>(stars.size()), c.stars);
    const struct { Sprite sprite; double x, y; } places[] = {
        {spr_star1, 250, 285}, {spr_star2, 355, 255}, {spr_star3, 460, 285}};
    for (std::size_t n = 0; n < stars.size(); ++n) {
        EXPECT_EQ(stars[n].sprite, places[n].sprite);
        EXPECT_EQ(stars[n].x, places[n].x);
        EXPECT_EQ(stars[n].y, places[n].y);
    }
}

constexpr std::int64_t t1 = targetOf(1), t5 = targetOf(5);
INSTANTIATE_TEST_SUITE_P(
    Stars, ResultsBoardStars,
    ::testing::Values(ResultCase{1, t1 - 1, 0}, ResultCase{1, t1, 0}, ResultCase{1, t1 + 1, 1},
                      ResultCase{1, t1 + 500 * 2, 1}, ResultCase{1, t1 + 500 * 2 + 1, 2},
                      ResultCase{1, t1 + 750 * 2, 2}, ResultCase{1, t1 + 750 * 2 + 1, 3},
                      ResultCase{5, t5 + 1, 1}, ResultCase{5, t5 + 500 * 6, 1},
                      ResultCase{5, t5 + 500 * 6 + 1, 2}, ResultCase{5, t5 + 750 * 6, 2},
                      ResultCase{5, t5 + 750 * 6 + 1, 3}, ResultCase{5, t5 + 5000000, 3}));

struct DigitsCase {
    std::int64_t score;
    std::vector<int> digits;  // from the rightmost leftward, at x = 475, 410, 345, ...
};

class ResultsBoardScore : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(ResultsBoardScore, IsDrawnFromTheRightAtTheBoardsMiddle) {
    const DigitsCase& c = GetParam();
    GameFixture f;
    endLevel(f, 1, c.score);
    f.runFrame();
    const auto digits = spriteDraws(f.canvas, spr_scorebig);
    ASSERT_EQ(digits.size(), c.digits.size());
    for (std::size_t n = 0; n < digits.size(); ++n) {
        EXPECT_EQ(digits[n].image, c.digits[n]);
        EXPECT_EQ(digits[n].x, 475 - 65 * static_cast<double>(n));
        EXPECT_EQ(digits[n].y, 450);
        EXPECT_EQ(digits[n].xscale, 0.8);
    }
}

INSTANTIATE_TEST_SUITE_P(Stars, ResultsBoardScore,
                         ::testing::Values(DigitsCase{0, {0}}, DigitsCase{230, {0, 3, 2}},
                                           DigitsCase{targetOf(1), {0, 5, 7, 1}}));

struct LevelSelectCase {
    int d;
    std::int64_t best;
    int image;  // -1: no star
};

class LevelSelectStars : public ::testing::TestWithParam<LevelSelectCase> {};

// The level select's own bounds: each belongs to the higher star.
TEST_P(LevelSelectStars, FollowTheBestScore) {
    const LevelSelectCase& c = GetParam();
    EXPECT_EQ(levelStarImage(c.d, c.best), c.image) << "level " << c.d << ", best " << c.best;
}

std::vector<LevelSelectCase> aroundEveryBound() {
    std::vector<LevelSelectCase> cases;
    for (int d : {1, 13, 40}) {
        const std::int64_t one = 1500 + 250 * d, two = 1500 + 500 * d, three = 1500 + 750 * d;
        cases.push_back({d, 0, -1});
        cases.push_back({d, one - 1, -1});
        cases.push_back({d, one, 0});
        cases.push_back({d, two - 1, 0});
        cases.push_back({d, two, 1});
        cases.push_back({d, three - 1, 1});
        cases.push_back({d, three, 2});
        cases.push_back({d, three * 100, 2});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Stars, LevelSelectStars, ::testing::ValuesIn(aroundEveryBound()));

// One result, two pictures: the results board counts from the next level, the level select does not.
TEST(Stars, TheTwoScreensMayDisagree) {
    const std::int64_t score = 1500 + 750 * 1;
    EXPECT_EQ(levelStarImage(1, score), 2);
    GameFixture f;
    endLevel(f, 1, score);
    f.runFrame();
    EXPECT_EQ(resultStarsDrawn(f).size(), 1u);
}

}  // namespace
}  // namespace game::test
