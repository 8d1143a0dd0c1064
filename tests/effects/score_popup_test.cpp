/*
 * Checks the digits a score pop-up draws and how it moves from draw to draw. Each drawScorePopup
 * call also changes the y passed to it, so the tests carry one y through successive calls to
 * follow the pop-up as it rises.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "common/sprites.hpp"
#include "effects/score_popup_draw.hpp"
#include "recorded_draws.hpp"

namespace game::test {
namespace {


struct PopupCase {
    std::int64_t scoreup;
    int digits;
};

class ScorePopupTest : public ::testing::TestWithParam<PopupCase> {};

// A pop-up lives for 15 draws; frame f is the f-th of them.
TEST_P(ScorePopupTest, DigitsSlantUpLeftAndThePopupRisesByItsDigitCountEachFrame) {
    const PopupCase& c = GetParam();
    const double x = 360, yu = 640;
    double y = yu;
    for (int frame = 0; frame < 15; ++frame) {
        SCOPED_TRACE(frame);
        engine::DrawList canvas;
        drawScorePopup(canvas, c.scoreup, x, y);

        const auto draws = spriteDraws(canvas);
        ASSERT_EQ(draws.size(), static_cast<std::size_t>(c.digits));
        for (int k = 0; k < c.digits; ++k) {
            const auto& draw = draws[static_cast<std::size_t>(k)];
            EXPECT_EQ(draw.sprite, spr_scoreday);
            EXPECT_DOUBLE_EQ(draw.x, x + 20 - 30 * k);
            // For 130 in frame 2, digit k stands at 640 - 3 * 2 - k, giving 634, 633 and 632 from
            // the units leftward.
            EXPECT_DOUBLE_EQ(draw.y, yu - c.digits * frame - k);
            EXPECT_DOUBLE_EQ(draw.xscale, 0.8);
            EXPECT_DOUBLE_EQ(draw.yscale, 0.8);
        }
        // The rise comes after the digits are drawn, so the first frame still shows them at the
        // starting height.
        EXPECT_DOUBLE_EQ(y, yu - c.digits * (frame + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Points, ScorePopupTest,
                         ::testing::Values(PopupCase{0, 1}, PopupCase{20, 2}, PopupCase{130, 3}));

TEST(ScorePopup, TwentyInItsFirstAndLastFrames) {
    double y = 640;
    engine::DrawList first, last;
    drawScorePopup(first, 20, 360, y);
    // Thirteen calls follow the first, so the next one is the fifteenth; by then y has risen 14
    // times by 2, from 640 to 612.
    for (int frame = 1; frame < 14; ++frame) {
        engine::DrawList ignored;
        drawScorePopup(ignored, 20, 360, y);
    }
    drawScorePopup(last, 20, 360, y);

    const auto a = spriteDraws(first), b = spriteDraws(last);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(a[0].image, 0);
    EXPECT_EQ(a[1].image, 2);
    EXPECT_DOUBLE_EQ(a[0].x, 380);
    EXPECT_DOUBLE_EQ(a[0].y, 640);
    EXPECT_DOUBLE_EQ(a[1].x, 350);
    EXPECT_DOUBLE_EQ(a[1].y, 639);
    EXPECT_DOUBLE_EQ(b[0].x, 380);
    EXPECT_DOUBLE_EQ(b[0].y, 612);
    EXPECT_DOUBLE_EQ(b[1].x, 350);
    EXPECT_DOUBLE_EQ(b[1].y, 611);
}

}  // namespace
}  // namespace game::test
