/*
 * Records what drawHud puts into a draw list and compares it with expected sprites, images, places
 * and scales. The number cases filter the recording by digit sprite, which works because level,
 * score and time use a different one each, and they expect the digits from the units leftward.
 * Further tests fix the drawing order of the whole HUD and the places of panel and caption. The
 * last suite varies sbar and expects the bar's horizontal scale to follow while its place and
 * height stay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/sprites.hpp"
#include "effects/hud.hpp"
#include "recorded_draws.hpp"

namespace game::test {
namespace {


// Level 12, score 345 and time 67 give two, three and two digits, and the drawing order test below
// relies on those counts.
constexpr HudValues ordinary{1, 12, 345, 67};

struct Place {
    int image;
    double x;
};

// One number on the HUD: digits picks its draws out of the recording, and all its digits share y
// and scale.
struct NumberCase {
    std::string label;
    HudValues values;
    engine::SpriteId digits;
    double y, scale;
    std::vector<Place> places;  // in drawing order
};

class HudNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(HudNumberTest, DrawsItsDigitsAtTheirPlaces) {
    const NumberCase& c = GetParam();
    engine::DrawList canvas;
    drawHud(canvas, c.values);

    const auto draws = spriteDraws(canvas, c.digits);
    // The count must match before the loop, which uses the same index for both vectors.
    ASSERT_EQ(draws.size(), c.places.size());
    for (std::size_t k = 0; k < draws.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(draws[k].image, c.places[k].image);
        EXPECT_DOUBLE_EQ(draws[k].x, c.places[k].x);
        EXPECT_DOUBLE_EQ(draws[k].y, c.y);
        EXPECT_DOUBLE_EQ(draws[k].xscale, c.scale);
        EXPECT_DOUBLE_EQ(draws[k].yscale, c.scale);
    }
}

HudValues with(int levelp, std::int64_t score, int time) { return {1, levelp, score, time}; }

// Digits are placed from the right, so 1500 gives 0 at 605, 0 at 565, 5 at 525 and 1 at 485, a
// step of 40. Time steps by 30 instead. Level and time are padded to two characters, so level 7
// also draws a 0 at 580, while score 0 stays a single digit. For time -10 the minus is skipped and
// only 0 and 1 are drawn.
INSTANTIATE_TEST_SUITE_P(
    Values, HudNumberTest,
    ::testing::Values(
        NumberCase{"score0", with(12, 0, 67), spr_scorenight, 125, 1, {{0, 605}}},
        NumberCase{"score60", with(12, 60, 67), spr_scorenight, 125, 1, {{0, 605}, {6, 565}}},
        NumberCase{"score1500", with(12, 1500, 67), spr_scorenight, 125, 1,
                   {{0, 605}, {0, 565}, {5, 525}, {1, 485}}},
        NumberCase{"score7digits", with(12, 1234567, 67), spr_scorenight, 125, 1,
                   {{7, 605}, {6, 565}, {5, 525}, {4, 485}, {3, 445}, {2, 405}, {1, 365}}},
        NumberCase{"level7", with(7, 345, 67), spr_levelnumber, 70, 1, {{7, 620}, {0, 580}}},
        NumberCase{"level40", with(40, 345, 67), spr_levelnumber, 70, 1, {{0, 620}, {4, 580}}},
        NumberCase{"level123", with(123, 345, 67), spr_levelnumber, 70, 1,
                   {{3, 620}, {2, 580}, {1, 540}}},
        NumberCase{"time99", with(12, 345, 99), spr_scoreday, 145, 0.8, {{9, 140}, {9, 110}}},
        NumberCase{"time5", with(12, 345, 5), spr_scoreday, 145, 0.8, {{5, 140}, {0, 110}}},
        NumberCase{"time0", with(12, 345, 0), spr_scoreday, 145, 0.8, {{0, 140}, {0, 110}}},
        // "-5" has two characters: no padding zero, and the minus is never drawn.
        NumberCase{"timeMinus5", with(12, 345, -5), spr_scoreday, 145, 0.8, {{5, 140}}},
        NumberCase{"timeMinus10", with(12, 345, -10), spr_scoreday, 145, 0.8,
                   {{0, 140}, {1, 110}}}),
    [](const auto& testCase) { return testCase.param.label; });

TEST(Hud, DrawsBarPanelCaptionThenLevelScoreAndTime) {
    engine::DrawList canvas;
    drawHud(canvas, ordinary);

    std::vector<engine::SpriteId> order;
    for (const auto& draw : spriteDraws(canvas)) order.push_back(draw.sprite);
    EXPECT_EQ(canvas.commands().size(), order.size());  // whole images only
    // Ten draws: bar, panel and caption once each, then two level digits, three score digits and
    // two time digits.
    EXPECT_EQ(order, (std::vector<engine::SpriteId>{spr_scorebar, spr_uibar, spr_levelfont,
                                                     spr_levelnumber, spr_levelnumber,
                                                     spr_scorenight, spr_scorenight,
                                                     spr_scorenight, spr_scoreday, spr_scoreday}));
    for (const auto& draw : spriteDraws(canvas)) {
        EXPECT_DOUBLE_EQ(draw.angle, 0);
        EXPECT_EQ(draw.colour, engine::white);
        EXPECT_DOUBLE_EQ(draw.alpha, 1);
    }
}

TEST(Hud, PanelAndCaptionStandAtTheirPlaces) {
    engine::DrawList canvas;
    drawHud(canvas, ordinary);

    const auto panel = spriteDraws(canvas, spr_uibar), caption = spriteDraws(canvas, spr_levelfont);
    ASSERT_EQ(panel.size(), 1u);
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_EQ(panel[0].image, 0);
    EXPECT_DOUBLE_EQ(panel[0].x, 50);
    EXPECT_DOUBLE_EQ(panel[0].y, 140);
    EXPECT_DOUBLE_EQ(panel[0].xscale, 1);
    EXPECT_DOUBLE_EQ(panel[0].yscale, 1);
    EXPECT_EQ(caption[0].image, 0);
    EXPECT_DOUBLE_EQ(caption[0].x, 460);
    EXPECT_DOUBLE_EQ(caption[0].y, 70);
    EXPECT_DOUBLE_EQ(caption[0].xscale, 1);
    EXPECT_DOUBLE_EQ(caption[0].yscale, 1);
}

class HudBarTest : public ::testing::TestWithParam<double> {};

// The bar's x stays at 160 for each fill, so it grows and shrinks from a fixed anchor.
TEST_P(HudBarTest, StretchesTheBarAlongXBySbar) {
    HudValues values = ordinary;
    values.sbar = GetParam();
    engine::DrawList canvas;
    drawHud(canvas, values);

    const auto bar = spriteDraws(canvas, spr_scorebar);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].image, 0);
    EXPECT_DOUBLE_EQ(bar[0].x, 160);
    EXPECT_DOUBLE_EQ(bar[0].y, 165);
    EXPECT_DOUBLE_EQ(bar[0].xscale, GetParam());
    EXPECT_DOUBLE_EQ(bar[0].yscale, 1);
}

// At 0.0 the bar must still be recorded, with an xscale of 0, because the test asks for exactly
// one draw at each fill.
INSTANTIATE_TEST_SUITE_P(Fills, HudBarTest, ::testing::Values(0.0, 0.5, 1.0));

}  // namespace
}  // namespace game::test
