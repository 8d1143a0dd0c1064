/*
 * Draws small lists off screen and checks single pixels of the result. Each DrawCase pairs a
 * function that fills a DrawList with probes, which are positions and the colours expected there;
 * the parameterised test renders the list and compares probe by probe. The art folder and the view
 * are built once and shared by the cases, so a case relies on render giving a picture of its own
 * list alone.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdl/draw_list_renderer.hpp"
#include "engine/sdl/offscreen_view.hpp"
#include "tests/media/test_art.hpp"

namespace engine::test {
namespace {

using engine::DrawList;

constexpr SDL_Color bg = engine::backgroundColour;
constexpr std::array<engine::Rgb, 4> untinted{engine::white, engine::white, engine::white,
                                              engine::white};

// Probes sit a few pixels off the edges they test, so that rounding along an edge cannot decide a
// case: a block ending at x 315 is probed at 312 and 317.
struct Probe {
    int x, y;
    SDL_Color expected;
};

struct DrawCase {
    const char* name;
    std::function<void(DrawList&)> draw;
    std::vector<Probe> probes;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

// x and y are where the sprite's origin lands, 5 right and 2 down from the block's top left
// corner. Scales of 2 and 3 at (300, 300) thus cover x 290..330 and y 294..324, and an x scale of
// -1 covers x 285..305 with yellow on the left.
void drawBlock(DrawList& list, int image, double x, double y, double xscale = 1,
               double yscale = 1) {
    list.drawSprite(block, image, x, y, xscale, yscale, 0, engine::white, 1);
}

// x and y are where the rectangle's top left corner lands; the sprite's origin plays no part. A
// rectangle reaching past the image is cut to it without moving what is left: left -10, top -5 and
// size 20x20 at (400, 400) draws x 410..420 and y 405..415.
void drawBlockPart(DrawList& list, double left, double top, double width, double height, double x,
               double y, double xscale = 1, double yscale = 1, double angle = 0) {
    list.drawSpritePart(block, 0, left, top, width, height, x, y, xscale, yscale, angle, untinted,
                        1);
}

// White at half alpha over an opaque colour, with halves rounded up: 10 gives 266 / 2 = 133 for an
// exact 132.5.
constexpr Uint8 halfway(Uint8 from) { return static_cast<Uint8>((from + 255 + 1) / 2); }
const SDL_Color halfWhite{halfway(bg.r), halfway(bg.g), halfway(bg.b), 255};

// Block at (300, 300) unscaled: x 295..315 (green to 305, then yellow), y 298..308.
const std::vector<DrawCase> drawCases{
    {"OriginLandsOnThePosition", [](DrawList& l) { drawBlock(l, 0, 300, 300); },
     {{297, 303, green}, {312, 303, yellow}, {293, 303, bg}, {317, 303, bg}, {300, 296, bg},
      {300, 310, bg}}},
    {"ImageOneIsTheSecondCell", [](DrawList& l) { drawBlock(l, 1, 300, 300); },
     {{297, 303, blue}, {312, 306, blue}, {317, 303, bg}}},
    {"ImagesPastTheLastWrapAround",
     [](DrawList& l) {
         // The block has two images, so 2 comes round to 0 and -1 to 1; a plain % would leave -1
         // negative.
         drawBlock(l, 2, 300, 300);
         drawBlock(l, -1, 300, 400);
     },
     {{297, 303, green}, {312, 303, yellow}, {297, 403, blue}}},
    {"ScalesStretchAboutTheOrigin", [](DrawList& l) { drawBlock(l, 0, 300, 300, 2, 3); },
     {{292, 296, green}, {308, 322, green}, {312, 296, yellow}, {328, 322, yellow},
      {288, 310, bg}, {332, 310, bg}, {300, 292, bg}, {300, 326, bg}}},
    {"NegativeXScaleMirrorsAboutTheOrigin", [](DrawList& l) { drawBlock(l, 0, 300, 300, -1, 1); },
     {{287, 303, yellow}, {303, 303, green}, {283, 303, bg}, {307, 303, bg}}},
    {"NegativeYScaleMirrorsAboutTheOrigin", [](DrawList& l) { drawBlock(l, 0, 300, 300, 1, -1); },
     {{297, 294, green}, {297, 300, green}, {297, 290, bg}, {297, 305, bg}}},
    {"NinetyDegreesTurnsAHorizontalBarUpward",
     [](DrawList& l) { l.drawSprite(bar, 0, 100, 200, 1, 1, 90, engine::white, 1); },
     {{100, 163, white}, {100, 197, white}, {120, 200, bg}, {100, 204, bg}, {93, 180, bg}}},
    {"TintIsBlueGreenRed",
     [](DrawList& l) {
         // The lowest byte of a tint is red, so 0x0000FF turns the white bar red.
         l.drawSprite(bar, 0, 100, 400, 1, 1, 0, 0x0000FF, 1);
         l.drawSprite(bar, 0, 100, 420, 1, 1, 0, 0x00FF00, 1);
         l.drawSprite(bar, 0, 100, 440, 1, 1, 0, 0xFF0000, 1);
     },
     {{120, 400, red}, {120, 420, green}, {120, 440, blue}}},
    {"AlphaZeroDrawsNothing",
     [](DrawList& l) { l.drawSprite(bar, 0, 100, 500, 1, 1, 0, engine::white, 0); },
     {{120, 500, bg}}},
    {"HalfAlphaBlendsWithWhatIsBelow",
     [](DrawList& l) { l.drawSprite(bar, 0, 100, 500, 1, 1, 0, engine::white, 0.5); },
     {{120, 500, halfWhite}}},
    {"LaterDrawsCoverEarlierOnes",
     [](DrawList& l) {
         drawBlock(l, 1, 300, 300);
         drawBlock(l, 0, 300, 300);
     },
     {{297, 303, green}}},
    // Parts: block image 0 is green at x 0..10 and yellow at 10..20 of its 20x10.
    {"PartIsItsRectangleWithTheCornerOnThePosition",
     [](DrawList& l) { drawBlockPart(l, 10, 0, 10, 10, 400, 400, 2, 2); },
     {{402, 402, yellow}, {418, 418, yellow}, {398, 410, bg}, {422, 410, bg}, {410, 422, bg}}},
    {"PartWiderThanItsImageStopsAtTheEdge",
     [](DrawList& l) { drawBlockPart(l, 0, 0, 100, 10, 400, 400); },
     {{403, 405, green}, {417, 405, yellow}, {423, 405, bg}, {450, 405, bg}}},
    {"PartCutAtTheTopLeftKeepsItsPixelsInPlace",
     [](DrawList& l) { drawBlockPart(l, -10, -5, 20, 20, 400, 400); },
     {{412, 407, green}, {418, 413, green}, {407, 410, bg}, {415, 403, bg}, {415, 417, bg},
      {422, 410, bg}}},
    {"PartOutsideItsImageDrawsNothing",
     [](DrawList& l) {
         drawBlockPart(l, 30, 0, 10, 10, 400, 400);
         // NaN compares false with every number, so a check such as width <= 0 would let it
         // through.
         drawBlockPart(l, 0, 0, std::numeric_limits<double>::quiet_NaN(), 10, 400, 500);
         drawBlockPart(l, 0, 0, -10, 10, 400, 600);
     },
     {{405, 405, bg}, {405, 505, bg}, {395, 605, bg}}},
    {"PartTurnsAboutItsCorner",
     [](DrawList& l) {
         // Positive angles turn anticlockwise on screen: the 40x8 bar goes from x 600..640, y
         // 600..608 to x 600..608, y 560..600.
         l.drawSpritePart(bar, 0, 0, 0, 40, 8, 600, 600, 1, 1, 90, untinted, 1);
     },
     {{604, 563, white}, {604, 597, white}, {597, 580, bg}, {611, 580, bg}, {620, 604, bg}}},
    {"MirroredPartKeepsItsCornerOnThePosition",
     [](DrawList& l) { drawBlockPart(l, 0, 0, 20, 10, 400, 600, -1, 1); },
     {{397, 605, green}, {383, 605, yellow}, {403, 605, bg}, {377, 605, bg}}},
    // The star is 64x64, so size 0.5 covers 32x32 about its centre.
    {"ParticleIsCentredScaledAndTinted",
     [](DrawList& l) {
         l.drawParticle(engine::ParticleShape::Star, 500, 900, 0.5, 0, 0x0000FF, 1);
     },
     {{500, 900, red}, {486, 886, red}, {513, 913, red}, {480, 900, bg}, {520, 900, bg}}},
    {"ParticleTurnsAboutItsCentre",
     [](DrawList& l) {
         // The 32x32 square now stands on a corner and reaches 16 * 1.41 = 22.6 along the axes, so
         // (519, 900) is inside. (514, 914) lies 19.8 out along the diagonal, past the side at 16,
         // and is outside.
         l.drawParticle(engine::ParticleShape::Star, 500, 900, 0.5, 45, 0x0000FF, 1);
     },
     {{519, 900, red}, {500, 881, red}, {514, 914, bg}}},
};

class DrawListRendererTest : public testing::TestWithParam<DrawCase> {
protected:
    // GoogleTest runs this once, before the suite's first test. The folder comes first because the
    // view is given its path; the teardown goes the other way round.
    static void SetUpTestSuite() {
        art = std::make_unique<ArtFolder>();
        display = std::make_unique<engine::OffscreenView>(testSprites(), art->path());
    }
    static void TearDownTestSuite() {
        display.reset();
        art.reset();
    }
    static inline std::unique_ptr<ArtFolder> art;
    static inline std::unique_ptr<engine::OffscreenView> display;
};

TEST_P(DrawListRendererTest, DrawsTheExpectedPixels) {
    DrawList list;
    GetParam().draw(list);
    display->render(list);
    for (const Probe& probe : GetParam().probes)
        EXPECT_TRUE(looksLike(pixelAt(display->pixels(), probe.x, probe.y), probe.expected))
            << "at (" << probe.x << ", " << probe.y << ")";
}

// GoogleTest takes only letters, digits and underscores in these names and refuses duplicates,
// which binds the name of every DrawCase.
INSTANTIATE_TEST_SUITE_P(Draws, DrawListRendererTest, testing::ValuesIn(drawCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine::test
