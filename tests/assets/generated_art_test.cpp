#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/sprites.hpp"
#include "tests/assets/png_image.hpp"
#include "tests/platform/temporary_folder.hpp"
#include "tools/artgen/art_writer.hpp"
#include "tools/artgen/backdrop.hpp"
#include "tools/artgen/text.hpp"

namespace game::test {

using engine::test::TemporaryFolder;
namespace {

using game::test::PngImage;
using namespace game;

// The generator runs once into a fresh folder; every test reads what it wrote.
class GeneratedArt : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TemporaryFolder>();
        artgen::writeArt(folder_->path());
    }
    static void TearDownTestSuite() {
        folder_.reset();
        artgen::releaseFontCaches();
    }

    static PngImage load(Sprite sprite) {
        return PngImage(folder_->path() / (std::string(spriteTable()[sprite].name) + ".png"));
    }
    static const engine::SpriteInfo& info(Sprite sprite) { return spriteTable()[sprite]; }

    static std::unique_ptr<TemporaryFolder> folder_;
};
std::unique_ptr<TemporaryFolder> GeneratedArt::folder_;

// Covered pixels of one image of a strip, counted as whole alpha.
double coverage(const PngImage& strip, const engine::SpriteInfo& s, int image) {
    double sum = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            sum += strip.alpha(image * s.width + x, y) / 255.0;
    return sum;
}

TEST_F(GeneratedArt, EverySpriteIsAStripOfItsImages) {
    for (int id = 0; id < sprite_count; ++id) {
        const engine::SpriteInfo& s = info(Sprite(id));
        SCOPED_TRACE(std::string(s.name));
        const PngImage strip = load(Sprite(id));
        EXPECT_EQ(strip.width(), s.imageCount * s.width);
        EXPECT_EQ(strip.height(), s.height);
    }
    const PngImage star(folder_->path() / artgen::particleStarFile);
    EXPECT_EQ(star.width(), 64);
    EXPECT_EQ(star.height(), 64);
    EXPECT_EQ(star.alpha(32, 32), 255) << "the star is solid at its centre";
    EXPECT_EQ(star.alpha(0, 0), 0) << "and clear at its corners";
}

// Backdrops hide what is behind them: the overlay's board is not drawn under it.
TEST_F(GeneratedArt, FullScreenPicturesAreOpaque) {
    for (Sprite screen : {background1, spr_level, spr_level2, bg_start, bg_play}) {
        const PngImage picture = load(screen);
        int clear = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                clear += picture.alpha(x, y) < 255;
        EXPECT_EQ(clear, 0) << info(screen).name;
    }
}

// A colour-blind player tells the kinds apart by shape alone.
TEST_F(GeneratedArt, EveryUnitKindHasItsOwnSilhouette) {
    const Sprite units[] = {spr_green, spr_orange, spr_yellow, spr_purple,
                            spr_blue,  spr_red,    spr_fire};
    for (size_t i = 0; i < std::size(units); ++i)
        for (size_t j = i + 1; j < std::size(units); ++j)
            EXPECT_GT(
                game::test::silhouetteDifference(load(units[i]), 0, load(units[j]), 0, 96, 96),
                0.15)
                << info(units[i]).name << " and " << info(units[j]).name;
}

// The vanish sprites are not in the kinds' order, so each must be checked against
// its own unit: it starts as that unit's shape and ends nearly gone.
TEST_F(GeneratedArt, EachVanishStartsAsItsUnitAndFadesOut) {
    const struct {
        Sprite unit, vanish;
    } kinds[] = {
        {spr_green, spr_green_vanish},   {spr_orange, spr_orange_vanish},
        {spr_yellow, spr_yellow_vanish}, {spr_purple, spr_purple_vanish},
        {spr_blue, spr_blue_vanish},     {spr_red, spr_red_vanish},
        {spr_fire, spr_fire_vanish},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(std::string(info(kind.vanish).name));
        const PngImage vanish = load(kind.vanish);
        for (const auto& other : kinds) {
            const double difference =
                game::test::silhouetteDifference(vanish, 0, load(other.unit), 0, 96, 96);
            if (other.unit == kind.unit)
                EXPECT_LT(difference, 0.05);
            else
                EXPECT_GT(difference, 0.12) << "looks like " << info(other.unit).name;
        }
        const engine::SpriteInfo& s = info(kind.vanish);
        EXPECT_LT(coverage(vanish, s, s.imageCount - 1), 0.15 * coverage(vanish, s, 0));
    }
}

TEST_F(GeneratedArt, DigitImagesAreAllDifferent) {
    for (Sprite digits : {spr_levelnumber, spr_scorenight, spr_scoreday, spr_scorebig}) {
        const engine::SpriteInfo& s = info(digits);
        SCOPED_TRACE(std::string(s.name));
        const PngImage strip = load(digits);
        for (int a = 0; a < 10; ++a)
            for (int b = a + 1; b < 10; ++b)
                EXPECT_GT(game::test::silhouetteDifference(strip, a * s.width, strip, b * s.width,
                                                           s.width, s.height),
                          0.03)
                    << a << " and " << b;
    }
}

// Segments are laid 450 px apart and may be mirrored across the bolt's line, so
// every image runs unbroken through the 455 px right of its origin and meets the
// line where the next segment starts.
TEST_F(GeneratedArt, EveryBoltImageJoinsTheNextSegment) {
    const engine::SpriteInfo& s = info(thunderbolt_sprite);
    const PngImage strip = load(thunderbolt_sprite);
    for (int image = 0; image < s.imageCount; ++image) {
        SCOPED_TRACE("image " + std::to_string(image));
        const int left = image * s.width;
        for (int x = s.originX; x < s.originX + 455; ++x) {
            int strongest = 0;
            for (int y = 0; y < s.height; ++y)
                strongest = std::max<int>(strongest, strip.alpha(left + x, y));
            ASSERT_GT(strongest, 200) << "the bolt breaks at x " << x;
        }
        EXPECT_GT(strip.alpha(left + s.originX, s.originY), 200);
        EXPECT_GT(strip.alpha(left + s.originX + 450, s.originY), 200);
    }
}

// The HUD panel is drawn over the progress bar: where the bar lies, the panel is a window.
TEST_F(GeneratedArt, HudPanelLeavesTheProgressBarInView) {
    const engine::SpriteInfo &panel = info(spr_uibar), &bar = info(spr_scorebar);
    const PngImage panelImage = load(spr_uibar);
    const double panelX = 50 - panel.originX, panelY = 140 - panel.originY;
    const double barLeft = 160 - bar.originX, barTop = 165 - bar.originY;
    // Inside the bar's rounded ends and below the window's glass shine.
    const int y = int(barTop + bar.height * 0.75 - panelY);
    for (int x = int(barLeft + bar.height - panelX);
         x < int(barLeft + bar.width - bar.height - panelX); ++x)
        ASSERT_EQ(panelImage.alpha(x, y), 0) << "the panel covers the bar at x " << x + panelX;
    const PngImage barImage = load(spr_scorebar);
    EXPECT_EQ(barImage.alpha(bar.originX + 2, bar.originY), 255) << "the bar starts at its origin";
}

// The pause caption is the only gold lettering above the backdrop's banner band. The
// pause screen puts resume at (360, 440) under it; the results screen draws its board
// at (360, 440) over it, and the caption must not show round the board's edges.
TEST_F(GeneratedArt, PauseCaptionStandsClearOfResumeAndUnderTheResultsBoard) {
    const PngImage backdrop = load(background1), board = load(spr_scoreboard);
    const engine::SpriteInfo &resume = info(spr_buttomplay), &boardInfo = info(spr_scoreboard);
    const int boardLeft = 360 - boardInfo.originX, boardTop = 440 - boardInfo.originY;
    int captionBottom = -1, uncovered = 0;
    for (int y = 0; y < artgen::bannerTop; ++y)
        for (int x = 0; x < backdrop.width(); ++x) {
            const game::test::Rgb c = backdrop.colour(x, y);
            if (c.red < 180 || c.red < c.blue + 50) continue;  // the purple of the backdrop
            captionBottom = y;
            const int bx = x - boardLeft, by = y - boardTop;
            const bool covered = bx >= 0 && by >= 0 && bx < boardInfo.width &&
                                 by < boardInfo.height && board.alpha(bx, by) == 255;
            uncovered += !covered;
        }
    ASSERT_GE(captionBottom, 0) << "no caption found";
    EXPECT_EQ(uncovered, 0) << "caption pixels show beside the results board";
    EXPECT_GE(440 - resume.originY - captionBottom, resume.height / 2)
        << "the caption crowds the resume button";
}

double brightness(game::test::Rgb c) { return 0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue; }

// A page shows all twenty levels, but only the one to play next gets its button
// (spr_chooselevel) drawn over its cell: no cell may look as lit as that button's rim.
TEST_F(GeneratedArt, LevelCellsStayDimmerThanTheLevelButtonsRim) {
    const PngImage button = load(spr_chooselevel);
    std::vector<double> rim;
    for (int y = 0; y < button.height(); ++y)
        for (int x = 0; x < button.width(); ++x)
            if (button.alpha(x, y) == 255) rim.push_back(brightness(button.colour(x, y)));
    ASSERT_FALSE(rim.empty());
    std::nth_element(rim.begin(), rim.begin() + rim.size() / 2, rim.end());
    const double rimBrightness = rim[rim.size() / 2];
    // The cells' centres, as the level select places its buttons; each cell is 92 px square.
    for (Sprite page : {spr_level, spr_level2}) {
        const PngImage picture = load(page);
        for (int k = 0; k < 20; ++k) {
            const int cx = 145 + 145 * (k % 4), cy = 265 + 175 * (k / 4);
            double brightest = 0;
            for (int y = cy - 46; y < cy + 46; ++y)
                for (int x = cx - 46; x < cx + 46; ++x)
                    brightest = std::max(brightest, brightness(picture.colour(x, y)));
            EXPECT_LT(brightest, rimBrightness) << info(page).name << " cell " << k + 1;
        }
    }
}

}  // namespace

}  // namespace game::test
