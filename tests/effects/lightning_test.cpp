/*
 * Checks the bolt that draw_thunderbolt_effects_ext records between two points. The fixture
 * supplies sprite data of known size and a seeded generator, and readBolt turns the flat command
 * list into start cap, whole segments, optional cut last segment and two end caps, rejecting any
 * other order. Because images, angles, mirroring and end cap size are random, most geometry tests
 * repeat the drawing over many seeds and check ranges or sets. Another test replays the generator
 * itself to fix the order in which the random values are taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "common/sprites.hpp"
#include "effects/lightning.hpp"
#include "engine/draw_list.hpp"

namespace game::test {
namespace {

// Tolerance for coordinates that went through a division, sine or cosine; values expected to be
// exact use EXPECT_DOUBLE_EQ instead.
constexpr double near = 1e-9;
// The restricted choice of bolt images; whether a piece must keep to it depends on the length left
// over after the whole segments.
const std::set<int> fiveImages{0, 1, 5, 6, 8};

// The bolt's sprites with art of known geometry; ox and oy differ so that a swap shows.
constexpr int boltImages = 9, boltHeight = 64, ox = 5, oy = 32, capImages = 4;

// The table is indexed by sprite id, and ids not set here keep value-initialised entries. The bolt
// art is 460 wide, while the tests expect whole segments to advance by 450 times the scale.
std::array<engine::SpriteInfo, sprite_count> boltSprites() {
    std::array<engine::SpriteInfo, sprite_count> sprites{};
    sprites[thunderbolt_sprite] = {"thunderbolt_sprite", -1, boltImages, 460, boltHeight, ox, oy, {}};
    for (const auto cap : {thunderbolt_sprite_002, thunderbolt_sprite_003})
        sprites[cap] = {"cap", -1, capImages, 96, 96, 48, 48, {}};
    return sprites;
}

// One recorded bolt, split into its pieces.
struct Bolt {
    engine::SpriteDraw startCap;
    std::vector<engine::SpriteDraw> segments;
    // Empty when the length left over after the whole segments is at most 4 times the scale.
    std::optional<engine::SpritePartDraw> last;
    engine::SpriteDraw endCap003, endCap002;
};

// The returned pointer refers into the command itself, so it is valid only as long as the draw
// list is.
const engine::SpriteDraw* spriteOf(const engine::DrawCommand& command, engine::SpriteId sprite) {
    const auto* draw = std::get_if<engine::SpriteDraw>(&command);
    return draw && draw->sprite == sprite ? draw : nullptr;
}

// Reads the pieces back, or nothing when they did not come in drawing order:
// start cap, segments outward, last segment, end cap 003, end cap 002.
std::optional<Bolt> readBolt(const engine::DrawList& list) {
    const auto& commands = list.commands();
    // The three caps are drawn even for a bolt of length zero, so a shorter list cannot be a bolt.
    if (commands.size() < 3) return std::nullopt;
    std::size_t at = 0;
    const auto* start = spriteOf(commands[at++], thunderbolt_sprite_003);
    if (!start) return std::nullopt;
    // Pieces are copied into the bolt, since callers pass a temporary draw list that is gone once
    // the bolt is in use.
    Bolt bolt{*start, {}, std::nullopt, {}, {}};
    // Only whole-image draws count here; the cut last segment uses the same sprite but is a
    // different command type, which ends the loop.
    while (at < commands.size() && spriteOf(commands[at], thunderbolt_sprite))
        bolt.segments.push_back(*spriteOf(commands[at++], thunderbolt_sprite));
    if (at < commands.size())
        if (const auto* part = std::get_if<engine::SpritePartDraw>(&commands[at])) {
            if (part->sprite != thunderbolt_sprite) return std::nullopt;
            bolt.last = *part;
            ++at;
        }
    // Exactly the two end caps may remain, so a surplus command at the end is rejected too. The
    // subtraction cannot wrap, because at only advances past commands that exist.
    if (commands.size() - at != 2) return std::nullopt;
    const auto* cap003 = spriteOf(commands[at], thunderbolt_sprite_003);
    const auto* cap002 = spriteOf(commands[at + 1], thunderbolt_sprite_002);
    if (!cap003 || !cap002) return std::nullopt;
    bolt.endCap003 = *cap003;
    bolt.endCap002 = *cap002;
    return bolt;
}

struct Point {
    double x, y;
};

// The point at a distance along a direction, y growing downward.
Point along(Point from, double distance, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    // Sine is subtracted because y grows downward: at 270 degrees the sine is -1, so a distance of
    // 10 adds 10 to y.
    return {from.x + distance * std::cos(radians), from.y - distance * std::sin(radians)};
}

class LightningTest : public ::testing::Test {
protected:
    // Must stay declared before sprites, which is built from it, as members are initialised in
    // declaration order.
    std::array<engine::SpriteInfo, sprite_count> infos = boltSprites();
    engine::SpriteTable sprites{infos};

    engine::DrawList draw(std::uint64_t seed, Point from, Point to, double scale,
                          double alpha = 1) {
        // A new generator for each call makes the bolt depend on the seed alone, not on earlier
        // drawings in the same test.
        engine::Random random(seed);
        engine::DrawList canvas;
        draw_thunderbolt_effects_ext(canvas, random, sprites, from.x, from.y, to.x, to.y, scale,
                                     alpha);
        return canvas;
    }

    // Repeats one bolt with seeds 1 to 300 so that random choices get a wide sample. A bolt that
    // cannot be read is reported with its seed and left out of the result. EXPECT is used because
    // ASSERT needs a function that returns void.
    std::vector<Bolt> drawMany(Point from, Point to, double scale) {
        std::vector<Bolt> bolts;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            const auto bolt = readBolt(draw(seed, from, to, scale));
            EXPECT_TRUE(bolt) << "seed " << seed << ": pieces out of order";
            if (bolt) bolts.push_back(*bolt);
        }
        return bolts;
    }
};

void expectCap(const engine::SpriteDraw& cap, Point at, double scale, double alpha = 1) {
    EXPECT_NEAR(cap.x, at.x, near);
    EXPECT_NEAR(cap.y, at.y, near);
    EXPECT_DOUBLE_EQ(cap.xscale, scale);
    EXPECT_DOUBLE_EQ(cap.yscale, scale);
    EXPECT_GE(cap.angle, 0);
    EXPECT_LT(cap.angle, 360);
    EXPECT_GE(cap.image, 0);
    EXPECT_LT(cap.image, capImages);
    EXPECT_EQ(cap.colour, engine::white);
    EXPECT_DOUBLE_EQ(cap.alpha, alpha);
}

// The end caps take a random size from half the bolt's scale up to, but not including, the full
// scale. Both share one factor, so 002 is checked against the scale read from 003.
void expectEndCaps(const Bolt& bolt, Point end, double scale) {
    const double capScale = bolt.endCap003.xscale;
    EXPECT_GE(capScale, 0.5 * scale);
    EXPECT_LT(capScale, scale);
    expectCap(bolt.endCap003, end, capScale);
    expectCap(bolt.endCap002, end, capScale);
}

TEST_F(LightningTest, RowLightningIsOneWholeSegmentBetweenTheCaps) {
    const Point from{20, 400}, to{700, 400};
    for (const Bolt& bolt : drawMany(from, to, 1.5)) {
        // The start cap is not random in size: it is 0.3 times the bolt's scale, here 0.3 * 1.5 =
        // 0.45.
        expectCap(bolt.startCap, from, 0.45);
        ASSERT_EQ(bolt.segments.size(), 1u);
        const auto& segment = bolt.segments[0];
        EXPECT_DOUBLE_EQ(segment.x, 20);
        EXPECT_DOUBLE_EQ(segment.y, 400);
        EXPECT_DOUBLE_EQ(segment.xscale, 1.5);
        // Only the magnitude is fixed, since a negative yscale is the random mirroring.
        EXPECT_DOUBLE_EQ(std::abs(segment.yscale), 1.5);
        EXPECT_DOUBLE_EQ(segment.angle, 0);
        EXPECT_FALSE(bolt.last);  // 5 pixels left over, not above 6
        expectEndCaps(bolt, to, 1.5);
    }
}

TEST_F(LightningTest, ColumnLightningIsALastSegmentAlonePointingDown) {
    const Point from{360, 320}, to{360, 940};
    for (const Bolt& bolt : drawMany(from, to, 1.5)) {
        expectCap(bolt.startCap, from, 0.45);
        // The length is 620, shorter than one segment of 450 * 1.5 = 675, so the cut piece covers
        // all of it.
        EXPECT_TRUE(bolt.segments.empty());
        ASSERT_TRUE(bolt.last);
        const auto& last = *bolt.last;
        EXPECT_DOUBLE_EQ(last.left, 0);
        EXPECT_DOUBLE_EQ(last.top, 0);
        EXPECT_NEAR(last.width, 620 / 1.5 + ox, near);
        EXPECT_DOUBLE_EQ(last.height, boltHeight);
        // A part is placed by its top left corner, not by the sprite's origin. Pointing down, the
        // image's x axis runs down the screen and its y axis to the left, so the corner lies 48
        // right of and 7.5 above the start, at (408, 312.5).
        EXPECT_NEAR(last.x, 360 + 1.5 * oy, near);
        EXPECT_NEAR(last.y, 320 - 1.5 * ox, near);
        EXPECT_DOUBLE_EQ(last.xscale, 1.5);
        EXPECT_DOUBLE_EQ(last.yscale, 1.5);
        EXPECT_NEAR(last.angle, 270, near);
        expectEndCaps(bolt, to, 1.5);
    }
}

// Horizontal bolts whose remainder sits on or beside each threshold.
struct PieceCase {
    std::string label;
    double length, scale;
    std::size_t segments;
    bool hasLast;
    // These flags say which images are allowed. Whole segments keep to the five images when the
    // remainder is at least 50 times the scale, the last segment when its remainder is at most 400
    // times the scale. A flag has no effect when the case has no such piece.
    bool segmentsFromFive, lastFromFive;
};

class LightningPiecesTest : public LightningTest, public ::testing::WithParamInterface<PieceCase> {};

void expectImages(const std::vector<int>& images, bool fromFive) {
    for (const int image : images) {
        EXPECT_GE(image, 0);
        EXPECT_LT(image, boltImages);
        if (fromFive) {
            EXPECT_TRUE(fiveImages.contains(image)) << "image " << image;
        }
    }
    // An unrestricted pick must show at least one image outside the five over all seeds, or a
    // wrongly restricted choice would pass. Empty lists are skipped, as any_of is false for them.
    if (!fromFive && !images.empty()) {
        EXPECT_TRUE(std::any_of(images.begin(), images.end(),
                                [](int image) { return !fiveImages.contains(image); }))
            << "no image outside 0, 1, 5, 6, 8 in " << images.size() << " picks";
    }
}

TEST_P(LightningPiecesTest, CountsPlacesAndImagesOfTheSegments) {
    const PieceCase& c = GetParam();
    const Point from{10, 500}, to{10 + c.length, 500};
    const double seg = 450 * c.scale;
    // Images are pooled over all seeds, because a single bolt could land in the restricted set by
    // chance.
    std::vector<int> segmentImages, lastImages;
    for (const Bolt& bolt : drawMany(from, to, c.scale)) {
        ASSERT_EQ(bolt.segments.size(), c.segments);
        for (std::size_t k = 0; k < bolt.segments.size(); ++k) {
            EXPECT_DOUBLE_EQ(bolt.segments[k].x, 10 + static_cast<double>(k) * seg);
            segmentImages.push_back(bolt.segments[k].image);
        }
        ASSERT_EQ(bolt.last.has_value(), c.hasLast);
        if (!bolt.last) continue;
        // For length 682.5 at scale 1.5 the remainder is 7.5. The cut width is then 7.5 / 1.5 + 5
        // = 10 image pixels, the 5 being the art left of the origin, and the piece starts at 10 +
        // 675 - 7.5 = 677.5.
        const double remainder = c.length - static_cast<double>(c.segments) * seg;
        EXPECT_NEAR(bolt.last->width, remainder / c.scale + ox, near);
        EXPECT_NEAR(bolt.last->x, 10 + static_cast<double>(c.segments) * seg - ox * c.scale, near);
        lastImages.push_back(bolt.last->image);
    }
    expectImages(segmentImages, c.segmentsFromFive);
    expectImages(lastImages, c.lastFromFive);
}

// At scale 1.5 a segment is 675 long and the thresholds are 6, 75 and 600.
INSTANTIATE_TEST_SUITE_P(
    Remainders, LightningPiecesTest,
    ::testing::Values(
        PieceCase{"remainderExactly4Scale", 681, 1.5, 1, false, false, false},
        PieceCase{"remainderJustAbove4Scale", 682.5, 1.5, 1, true, false, true},
        PieceCase{"remainderJustBelow50Scale", 748.5, 1.5, 1, true, false, true},
        PieceCase{"remainderExactly50Scale", 750, 1.5, 1, true, true, true},
        PieceCase{"remainderExactly400Scale", 1275, 1.5, 1, true, true, true},
        PieceCase{"remainderJustAbove400Scale", 1276.5, 1.5, 1, true, true, false},
        PieceCase{"exactMultiple", 1350, 1.5, 2, false, false, false},
        PieceCase{"shorterThanASegment", 300, 1.5, 0, true, false, true},
        PieceCase{"twoSegmentsAndALast", 1000, 1, 2, true, true, true},
        PieceCase{"length600", 600, 1, 1, true, true, true},
        PieceCase{"length880", 880, 1, 1, true, true, false},
        PieceCase{"length470", 470, 1, 1, true, false, true}),
    [](const auto& testCase) { return testCase.param.label; });

struct ShortCase {
    double length, scale;
};

class LightningShortTest : public LightningTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(LightningShortTest, DrawsOnlyTheThreeCaps) {
    const auto [length, scale] = GetParam();
    const Point from{200, 200}, to{200 + length, 200};
    for (const Bolt& bolt : drawMany(from, to, scale)) {
        expectCap(bolt.startCap, from, 0.3 * scale);
        EXPECT_TRUE(bolt.segments.empty());
        EXPECT_FALSE(bolt.last);
        expectEndCaps(bolt, to, scale);
    }
}

// Lengths 6 at scale 1.5 and 4 at scale 1 lie exactly on the limit of 4 times the scale, which
// still gives no last segment. Length 0 puts all the caps on one point.
INSTANTIATE_TEST_SUITE_P(UpTo4Scale, LightningShortTest,
                         ::testing::Values(ShortCase{0, 1.5}, ShortCase{6, 1.5}, ShortCase{4, 1},
                                           ShortCase{1, 1}));

TEST_F(LightningTest, NoScaleDrawsNothing) {
    // NaN is listed apart from zero and negative values because every ordered comparison with it
    // is false, so a test for scale <= 0 alone would let it through.
    for (const double scale : {0.0, -1.5, std::nan("")})
        EXPECT_TRUE(draw(7, {20, 400}, {700, 400}, scale).commands().empty()) << scale;
}

class LightningDirectionTest : public LightningTest, public ::testing::WithParamInterface<double> {};

TEST_P(LightningDirectionTest, LaysThePiecesAlongTheLine) {
    const double dir = GetParam();
    const Point from{360, 640};
    const Point to = along(from, 1100, dir);  // two segments and 200 left at scale 1
    const auto bolt = readBolt(draw(3, from, to, 1));
    ASSERT_TRUE(bolt);
    ASSERT_EQ(bolt->segments.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        // Segment k starts 450 * k along the line, so at scale 1 the second one begins where the
        // first one's 450 end.
        const Point origin = along(from, 450 * static_cast<double>(k), dir);
        EXPECT_NEAR(bolt->segments[k].x, origin.x, near);
        EXPECT_NEAR(bolt->segments[k].y, origin.y, near);
        EXPECT_NEAR(bolt->segments[k].angle, dir, near);
    }
    ASSERT_TRUE(bolt->last);
    const auto& last = *bolt->last;
    EXPECT_NEAR(last.angle, dir, near);
    EXPECT_NEAR(last.width, 200 + ox, near);
    // The image's x axis runs along dir and its y axis (downward in the image) across it.
    const double radians = dir * std::numbers::pi / 180;
    const Point xAxis{std::cos(radians), -std::sin(radians)}, yAxis{std::sin(radians), std::cos(radians)};
    // The last segment's origin belongs here, after two segments of 450. Its corner is found by
    // going back ox along the image's x axis and oy along its y axis. Going forward again by the
    // width of 205 and by oy therefore lands 200 beyond this point, on the end of the bolt.
    const Point s = along(from, 900, dir);
    EXPECT_NEAR(last.x, s.x - ox * xAxis.x - oy * yAxis.x, near);
    EXPECT_NEAR(last.y, s.y - ox * xAxis.y - oy * yAxis.y, near);
    // The part's right edge, at the origin's height, is the end point.
    EXPECT_NEAR(last.x + last.width * xAxis.x + oy * yAxis.x, to.x, near);
    EXPECT_NEAR(last.y + last.width * xAxis.y + oy * yAxis.y, to.y, near);
    expectEndCaps(*bolt, to, 1);
}

// One angle from each quadrant, so that a wrong sign of sine or cosine shows up.
INSTANTIATE_TEST_SUITE_P(Oblique, LightningDirectionTest,
                         ::testing::Values(45.0, 135.0, 210.0, 300.0));

TEST_F(LightningTest, EveryPieceTakesTheAlphaInTheImagesOwnColours) {
    const Point from{100, 100}, to{1100, 100};
    const engine::DrawList canvas = draw(11, from, to, 1, 0.25);
    const auto bolt = readBolt(canvas);
    ASSERT_TRUE(bolt);
    // Length 1000 at scale 1 gives a start cap, two whole segments, a last segment for the
    // remaining 100 and two end caps, so both command types pass through the loop.
    ASSERT_EQ(canvas.commands().size(), 6u);
    for (const auto& command : canvas.commands()) {
        if (const auto* sprite = std::get_if<engine::SpriteDraw>(&command)) {
            EXPECT_EQ(sprite->colour, engine::white);
            EXPECT_DOUBLE_EQ(sprite->alpha, 0.25);
        } else {
            // std::get throws for any other command type, so an unexpected kind of draw fails the
            // test instead of being passed over.
            const auto& part = std::get<engine::SpritePartDraw>(command);
            for (const auto corner : part.corners) EXPECT_EQ(corner, engine::white);
            EXPECT_DOUBLE_EQ(part.alpha, 0.25);
        }
    }
}

TEST_F(LightningTest, EachSegmentIsMirroredOrNotOnItsOwn) {
    std::set<std::pair<bool, bool>> flips;
    // The length of 900 is exactly two segments with nothing left over. If one random choice
    // mirrored both, only two of the pairs could occur.
    for (const Bolt& bolt : drawMany({100, 100}, {1000, 100}, 1)) {
        ASSERT_EQ(bolt.segments.size(), 2u);
        flips.insert({bolt.segments[0].yscale < 0, bolt.segments[1].yscale < 0});
    }
    EXPECT_EQ(flips.size(), 4u);  // all four combinations of the two segments occur
}

TEST_F(LightningTest, DrawsFromRandomInItsDocumentedOrder) {
    const auto bolt = readBolt(draw(21, {100, 100}, {1100, 100}, 1));
    ASSERT_TRUE(bolt);
    ASSERT_EQ(bolt->segments.size(), 2u);
    ASSERT_TRUE(bolt->last);

    // A second generator with the same seed must yield the same values when asked in the same
    // order, so these calls have to mirror the drawing code step by step. Swapping or adding a
    // call shifts the values that follow. The remainder of 100 lies between 50 and 400, which is
    // why both segments and last piece choose from the five images.
    engine::Random replay(21);
    EXPECT_EQ(bolt->startCap.image, replay.wholeInRange(0, capImages - 1));
    EXPECT_DOUBLE_EQ(bolt->startCap.angle, replay.realInRange(0, 360));
    for (const auto& segment : bolt->segments) {
        EXPECT_EQ(segment.image, replay.choose({0, 1, 5, 6, 8}));
        EXPECT_DOUBLE_EQ(segment.yscale, replay.choose({-1.0, 1.0}));
    }
    EXPECT_EQ(bolt->last->image, replay.choose({0, 1, 5, 6, 8}));
    // The common end cap scale is taken once, before the image and angle of either cap.
    EXPECT_DOUBLE_EQ(bolt->endCap003.xscale, replay.realInRange(0.5, 1));
    EXPECT_EQ(bolt->endCap003.image, replay.wholeInRange(0, capImages - 1));
    EXPECT_DOUBLE_EQ(bolt->endCap003.angle, replay.realInRange(0, 360));
    EXPECT_EQ(bolt->endCap002.image, replay.wholeInRange(0, capImages - 1));
    EXPECT_DOUBLE_EQ(bolt->endCap002.angle, replay.realInRange(0, 360));
}

}  // namespace
}  // namespace game::test
