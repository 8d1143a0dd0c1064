/*
 * Draws numbers with drawDigitNumber onto an empty draw list and checks the sprites it recorded.
 * The table cases ask for no rise and check images, spacing, scale and the returned character
 * count; the last test asks for a rise and follows y, which the call changes through its
 * reference.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "common/digits.hpp"
#include "recorded_draws.hpp"

namespace game::test {
namespace {


constexpr engine::SpriteId digitSprite = 3;

// For a negative number the character count is one more than the images, since the minus is
// counted but not drawn: -5 gives one image and 2 characters.
struct TextCase {
    std::int64_t number;
    std::vector<int> images;  // in drawing order, from the last character leftward
    int characters;
};

class DigitTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DigitTextTest, DrawsTheIntegersDigitsFromTheRightAtPitch) {
    const TextCase& c = GetParam();
    engine::DrawList canvas;
    double y = 125;
    EXPECT_EQ(drawDigitNumber(canvas, c.number, digitSprite, 605, y, 40, 0.5, 0), c.characters);

    const auto draws = spriteDraws(canvas);
    // Stops here on a mismatch, so the loop never indexes past the expected images.
    ASSERT_EQ(draws.size(), c.images.size());
    for (std::size_t k = 0; k < draws.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(draws[k].sprite, digitSprite);
        EXPECT_EQ(draws[k].image, c.images[k]);
        // For 1500 the digits 0, 0, 5, 1 stand at x = 605, 565, 525 and 485.
        EXPECT_DOUBLE_EQ(draws[k].x, 605 - 40.0 * static_cast<double>(k));
        EXPECT_DOUBLE_EQ(draws[k].y, 125);
        EXPECT_DOUBLE_EQ(draws[k].xscale, 0.5);
        EXPECT_DOUBLE_EQ(draws[k].yscale, 0.5);
        EXPECT_DOUBLE_EQ(draws[k].angle, 0);
        EXPECT_EQ(draws[k].colour, engine::white);
        EXPECT_DOUBLE_EQ(draws[k].alpha, 1);
    }
    EXPECT_DOUBLE_EQ(y, 125);  // no rise asked for
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, DigitTextTest,
    ::testing::Values(
        TextCase{0, {0}, 1},
        TextCase{1500, {0, 0, 5, 1}, 4},
        // Twelve digits would come out in exponent form through a float.
        TextCase{123456789012, {2, 1, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 12},
        TextCase{-5, {5}, 2},
        // The most negative value has no positive twin to negate into.
        TextCase{std::numeric_limits<std::int64_t>::min(),
                 {8, 0, 8, 5, 7, 7, 4, 5, 8, 6, 3, 0, 2, 7, 3, 3, 2, 2, 9}, 20}));

// Here 2 is drawn at y = 100 and 1 at 99, and y ends at 98: two lifts for three characters.
TEST(DigitRise, EachDrawnDigitLiftsYAndTheMinusDoesNot) {
    engine::DrawList canvas;
    double y = 100;
    drawDigitNumber(canvas, -12, digitSprite, 300, y, 30, 1, 1);

    const auto draws = spriteDraws(canvas);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_DOUBLE_EQ(draws[0].x, 300);
    EXPECT_DOUBLE_EQ(draws[0].y, 100);
    EXPECT_DOUBLE_EQ(draws[1].x, 270);
    EXPECT_DOUBLE_EQ(draws[1].y, 99);
    EXPECT_DOUBLE_EQ(y, 98);
}

}  // namespace
}  // namespace game::test
