/*
 * Checks the headless display and the SDL window by drawing small frames and reading pixels back.
 * Window tests push SDL events, let pollEvents take them in, then look at the pointer, the close
 * request or whether a repaint is due. Sample points are worked out from the view's 720 by 1280
 * units with the scale and offset of the letterbox, so a change to either moves them.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdl/headless_display.hpp"
#include "engine/sdl/png_file.hpp"
#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/window_display.hpp"
#include "tests/media/failing_render_target.hpp"
#include "tests/media/test_art.hpp"

namespace engine::test {
namespace {

constexpr SDL_Color bg = engine::backgroundColour;

// Image 1 of the block is the one the pixel checks expect to be blue, at its own size.
engine::DrawList blueBlockAt(double x, double y) {
    engine::DrawList list;
    list.drawSprite(block, 1, x, y, 1, 1, 0, engine::white, 1);
    return list;
}

// The picture of the frame (a blue block at (600, 1200)) as the full view, with
// nothing of the frame pictured before it (at (100, 100)).
void expectPictureOfTheLastFrame(engine::Display& display) {
    // This picture is thrown away; it only puts a block where the second picture must show
    // background.
    display.picture(blueBlockAt(100, 100));
    const engine::SurfaceHandle shot = display.picture(blueBlockAt(600, 1200));
    // A failed ASSERT leaves this helper but not the test that called it; here it keeps a null
    // surface from being read.
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, engine::viewWidth);
    EXPECT_EQ(shot->h, engine::viewHeight);
    EXPECT_TRUE(looksLike(pixelAt(*shot, 600, 1200), blue));
    // 30 units to the right is past the block's edge, so the block must not be stretched.
    EXPECT_TRUE(looksLike(pixelAt(*shot, 630, 1200), bg));
    EXPECT_TRUE(looksLike(pixelAt(*shot, 100, 100), bg)) << "an earlier frame shows through";
}

TEST(HeadlessDisplay, APictureIsTheFrameAsTheFullView) {
    const ArtFolder art;
    engine::HeadlessDisplay display(testSprites(), art.path());
    expectPictureOfTheLastFrame(display);
}

TEST(HeadlessDisplay, TouchesNoArtUntilAPictureIsAskedFor) {
    const ArtFolder art;
    // The file goes before the display is made, so the constructor passes only if it leaves the
    // art alone.
    std::filesystem::remove(art.path() / "spr_block.png");
    engine::HeadlessDisplay display(testSprites(), art.path());
    EXPECT_EQ(display.view(), nullptr);
    try {
        // Even an empty frame fails: the missing file is noticed when the first picture is asked
        // for, although an empty frame decodes no image.
        display.picture(engine::DrawList{});
        FAIL() << "pictured a frame with a sprite file missing";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("spr_block.png"), std::string::npos) << error.what();
    }
}

TEST(HeadlessDisplay, DecodesEachImageOnceAndOnlyWhenItIsDrawn) {
    const ArtFolder art;
    engine::HeadlessDisplay display(testSprites(), art.path());
    // The first picture creates the view, so the counter can be read from here on.
    display.picture(engine::DrawList{});
    ASSERT_NE(display.view(), nullptr);
    EXPECT_EQ(display.view()->images().decodes(), 0);
    for (int n = 0; n < 3; ++n) display.picture(blueBlockAt(100 * n, 100));
    EXPECT_EQ(display.view()->images().decodes(), 1) << "one sprite drawn three times";
    engine::DrawList two = blueBlockAt(0, 0);
    // The block is already decoded, so only the bar adds to the count, from 1 to 2.
    two.drawSprite(bar, 0, 0, 0, 1, 1, 0, engine::white, 1);
    display.picture(two);
    EXPECT_EQ(display.view()->images().decodes(), 2);
}

// A window on SDL's dummy video driver: no screen needed, real SDL event mapping.
class WindowDisplayTest : public testing::Test {
protected:
    // SDL reads the variable when its video part starts, so it has to be set before the first
    // window opens. The derived fixtures inherit this.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    // A square window: the upright view is 450 wide in the middle, bars either side.
    std::unique_ptr<engine::WindowDisplay> open(engine::WindowSize size = {800, 800}) {
        // The empty order asks for no art ahead, so the decode counts come from the sprites that
        // the frames draw.
        return std::make_unique<engine::WindowDisplay>(testSprites(), art.path(), engine::ArtOrder{}, "test", size);
    }

    void push(SDL_Event event) {
        // SDL copies the event into its queue, so a local one will do. It returns 1 when queued, 0
        // when a filter dropped it and a negative number on an error.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    // x and y are window pixels from the top left corner, not view units; turning them into view
    // units is what the tests check.
    void pushMouse(const engine::WindowDisplay& display, Uint32 type, int x, int y) {
        SDL_Event event{};
        event.button.type = type;
        event.button.windowID = SDL_GetWindowID(display.window());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        push(event);
    }

    ArtFolder art;
};

TEST_F(WindowDisplayTest, APictureIsTheFullViewWhateverTheWindowSize) {
    // This window is 450 by 800, while a picture must still come out at 720 by 1280.
    auto display = open({450, 800});
    display->present(blueBlockAt(300, 300));
    expectPictureOfTheLastFrame(*display);
}

TEST_F(WindowDisplayTest, PresentsTheViewScaledIntoTheMiddleOfTheWindowAndOnlyWhatChangedOfTheNext) {
    // The 800x800 window shows the view 450 wide from x 175: a view unit is 0.625 of a pixel.
    auto display = open();
    engine::DrawList frame = blueBlockAt(100, 100);
    display->present(frame);
    // The list keeps the first block and gains a second, so the two presents differ only around
    // (600, 1200).
    frame.drawSprite(block, 1, 600, 1200, 1, 1, 0, engine::white, 1);
    display->present(frame);
    EXPECT_TRUE(display->shows(frame));
    const SDL_Surface* window = SDL_GetWindowSurface(display->window());
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // 105 * 5 / 8 is 65 in whole numbers, so the sample lies at x 240, y 62, a little to the right
    // of the block's position.
    EXPECT_TRUE(looksLike(pixelAt(*window, 175 + 105 * 5 / 8, 100 * 5 / 8), blue)) << "kept from the first frame";
    EXPECT_TRUE(looksLike(pixelAt(*window, 175 + 605 * 5 / 8, 1200 * 5 / 8), blue)) << "drawn for the second";
    EXPECT_TRUE(looksLike(pixelAt(*window, 100, 400), bg)) << "the bar beside the view";
    // View x 360 is the middle of the view and falls on window x 400, where neither block reaches.
    EXPECT_TRUE(looksLike(pixelAt(*window, 175 + 360 * 5 / 8, 400), bg));
}

TEST_F(WindowDisplayTest, DefaultSizeIsUprightAndFitsTheScreen) {
    const auto display = std::make_unique<engine::WindowDisplay>(testSprites(), art.path(), engine::ArtOrder{}, "test");
    int width = 0, height = 0;
    SDL_GetWindowSize(display->window(), &width, &height);
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    // The tolerance allows for whole pixels: 490 by 870 gives 0.5632 against 0.5625.
    EXPECT_NEAR(double(width) / height, 9.0 / 16.0, 0.01);
    EXPECT_LE(height, usable.h);
    EXPECT_LE(width, usable.w);
    // Keeps the window from fitting the screen merely by being tiny.
    EXPECT_GE(height, usable.h / 2);
}

TEST_F(WindowDisplayTest, MousePressMapsIntoTheLetterboxedView) {
    auto display = open();
    pushMouse(*display, SDL_MOUSEBUTTONDOWN, 400, 400);
    display->pollEvents();
    // (400 - 175) / 0.625 is 360 and 400 / 0.625 is 640.
    EXPECT_EQ(display->samplePointer(), (engine::PointerState{true, 360, 640}));
    // The release carries its own position, which must be taken too: (575 - 175) / 0.625 is 640
    // and 800 / 0.625 is 1280, the view's bottom edge.
    pushMouse(*display, SDL_MOUSEBUTTONUP, 575, 800);
    display->pollEvents();
    EXPECT_EQ(display->samplePointer(), (engine::PointerState{false, 640, 1280}));
}

TEST_F(WindowDisplayTest, PointerOnTheBarsClampsToTheViewsEdge) {
    auto display = open();
    pushMouse(*display, SDL_MOUSEBUTTONDOWN, 100, 400);
    display->pollEvents();
    // Unclamped, x would be (100 - 175) / 0.625, or -120.
    EXPECT_EQ(display->samplePointer(), (engine::PointerState{true, 0, 640}));
}

TEST_F(WindowDisplayTest, FingerMapsIntoTheView) {
    auto display = open();
    SDL_Event event{};
    event.tfinger.type = SDL_FINGERDOWN;
    event.tfinger.touchId = 7;
    event.tfinger.fingerId = 1;
    // Finger positions are fractions of the window, not pixels: 0.5 and 0.25 of 800 are 400 and
    // 200, which map to view x 360 and y 320.
    event.tfinger.x = 0.5f;
    event.tfinger.y = 0.25f;
    event.tfinger.windowID = SDL_GetWindowID(display->window());
    push(event);
    display->pollEvents();
    const engine::PointerState pointer = display->samplePointer();
    EXPECT_TRUE(pointer.down);
    EXPECT_NEAR(pointer.x, 360, 1);
    EXPECT_NEAR(pointer.y, 320, 1);
}

TEST_F(WindowDisplayTest, QuitEventRequestsClose) {
    auto display = open();
    // Polling with no quit event queued must not ask for a close, so the later true comes from the
    // pushed event.
    display->pollEvents();
    EXPECT_FALSE(display->closeRequested());
    SDL_Event event{};
    event.type = SDL_QUIT;
    push(event);
    display->pollEvents();
    EXPECT_TRUE(display->closeRequested());
}

// A frame that covers the whole view with white: the bar, stretched.
engine::DrawList whiteView() {
    engine::DrawList list;
    // The bar is 40 by 8 with its origin half way down its left edge, so it is placed at (0, 640).
    // Scales of 18 and 160 stretch it to 720 by 1280.
    list.drawSprite(bar, 0, 0, engine::viewHeight / 2.0, engine::viewWidth / 40.0, engine::viewHeight / 8.0, 0,
                    engine::white, 1);
    return list;
}

// The surface belongs to the window and may be replaced after a resize, so fetch it again then and
// don't keep the reference.
const SDL_Surface& windowPixels(const engine::WindowDisplay& display) {
    const SDL_Surface* window = SDL_GetWindowSurface(display.window());
    if (!window) throw std::runtime_error(SDL_GetError());
    return *window;
}

// The columns of the window's middle row, and the rows of its middle column,
// that the view covers: every pixel white inside the box, bar colour outside.
testing::AssertionResult fillsExactly(const SDL_Surface& window, const SDL_Rect& box) {
    for (int x = 0; x < window.w; ++x) {
        const bool inside = x >= box.x && x < box.x + box.w;
        if (!looksLike(pixelAt(window, x, window.h / 2), inside ? white : bg))
            return testing::AssertionFailure() << "column " << x << " of " << window.w
                                               << (inside ? " shows no view" : " shows the view");
    }
    for (int y = 0; y < window.h; ++y) {
        const bool inside = y >= box.y && y < box.y + box.h;
        if (!looksLike(pixelAt(window, window.w / 2, y), inside ? white : bg))
            return testing::AssertionFailure() << "row " << y << " of " << window.h
                                               << (inside ? " shows no view" : " shows the view");
    }
    return testing::AssertionSuccess();
}

// In these cases the view takes the window's full height, and its width is 9/16 of that rounded
// down: 300 high gives 168, and (1000 - 168) / 2 puts it at x 416. For 870 high that is 489; a
// window 490 wide is filled whole, while one 491 wide keeps a bar of one column on each side.
struct Letterbox {
    const char* name;
    engine::WindowSize window;
    SDL_Rect view;
};

// googletest finds this by argument-dependent lookup, so it must stay in the struct's namespace. A
// failing case is then shown by its name, not its bytes.
void PrintTo(const Letterbox& c, std::ostream* out) { *out << c.name; }

// SDL's own letterbox is 489 columns wide in the default 490x870 window.
const std::vector<Letterbox> letterboxes{
    {"DefaultWindowNearlyUpright", {490, 870}, {0, 0, 490, 870}},
    {"Square", {800, 800}, {175, 0, 450, 800}},
    {"BarsAboveAndBelow", {720, 1000}, {79, 0, 562, 1000}},
    {"OnePixelTooWide", {491, 870}, {1, 0, 489, 870}},
    {"Wide", {1000, 300}, {416, 0, 168, 300}},
};

class LetterboxTest : public WindowDisplayTest, public testing::WithParamInterface<Letterbox> {};

TEST_P(LetterboxTest, TheViewFillsItsBoxToThePixelAndTheBarsTheRest) {
    const Letterbox& c = GetParam();
    const SDL_Rect box = engine::letterbox(c.window.width, c.window.height);
    // SDL_Rect has no comparison of its own, so its fields are compared as tuples. The computed
    // box is checked first, then the painted pixels.
    EXPECT_EQ(std::tie(box.x, box.y, box.w, box.h), std::tie(c.view.x, c.view.y, c.view.w, c.view.h));
    auto display = open(c.window);
    display->present(whiteView());
    EXPECT_TRUE(fillsExactly(windowPixels(*display), c.view));
}

// The names become part of the test names, so they must differ and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Window, LetterboxTest, testing::ValuesIn(letterboxes),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(WindowDisplayTest, ThePointerMapsAsSdlMapsItAfterAPresent) {
    auto display = open({490, 870});
    display->present(whiteView());
    // SDL's own letterbox: 489 wide from x 0, a view unit 0.6796875 of a pixel.
    pushMouse(*display, SDL_MOUSEBUTTONDOWN, 245, 435);
    display->pollEvents();
    // 245 / 0.6796875 is about 360.5 and comes out as 360; 435 / 0.6796875 is 640. The pointer
    // follows SDL's 489 columns even though the picture fills all 490.
    EXPECT_EQ(display->samplePointer(), (engine::PointerState{true, 360, 640}));
}

TEST_F(WindowDisplayTest, AnExposedWindowIsPaintedAgain) {
    auto display = open();
    display->present(blueBlockAt(100, 100));
    EXPECT_FALSE(display->needsRepaint());
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    event.window.windowID = SDL_GetWindowID(display->window());
    push(event);
    display->pollEvents();
    EXPECT_TRUE(display->needsRepaint());
    // The same frame as before: nothing in it has changed, yet presenting it must clear the
    // request to repaint.
    display->present(blueBlockAt(100, 100));
    EXPECT_FALSE(display->needsRepaint());
}

TEST_F(WindowDisplayTest, AResizedWindowIsPaintedAgainFilledToItsNewSize) {
    auto display = open();
    display->present(whiteView());
    // SDL queues the window's own events for this, so none is pushed by hand. The new size has the
    // view's exact proportions, so the bars must vanish.
    SDL_SetWindowSize(display->window(), 450, 800);
    display->pollEvents();
    EXPECT_TRUE(display->needsRepaint());
    display->present(whiteView());
    // The size is checked first because fillsExactly measures against whatever surface it is
    // given.
    ASSERT_EQ(windowPixels(*display).w, 450);
    EXPECT_TRUE(fillsExactly(windowPixels(*display), {0, 0, 450, 800}));
}

struct LostTextures {
    const char* name;
    Uint32 event;
    int decodesAfter;  // of the one sprite the frame draws
};

void PrintTo(const LostTextures& c, std::ostream* out) { *out << c.name; }

class LostTexturesTest : public WindowDisplayTest, public testing::WithParamInterface<LostTextures> {};

// The view is drawn again whole, so the frame shows though nothing in it changed;
// after a device reset its art is made again from the files.
TEST_P(LostTexturesTest, TheNextPresentDrawsTheWholeFrameAgain) {
    auto display = open({450, 800});
    const engine::DrawList frame = blueBlockAt(300, 300);
    display->present(frame);
    EXPECT_EQ(display->images().decodes(), 1);
    SDL_Event reset{};
    reset.type = GetParam().event;
    push(reset);
    display->pollEvents();
    EXPECT_TRUE(display->needsRepaint());
    // Presents an unchanged frame, so drawing only the differences would draw nothing.
    display->present(frame);
    EXPECT_EQ(display->images().decodes(), GetParam().decodesAfter);
    const SDL_Surface& window = windowPixels(*display);
    // 300 * 450 / 720 is 187, and 3 more columns give x 190; y is 187.
    EXPECT_TRUE(looksLike(pixelAt(window, 300 * 450 / 720 + 3, 300 * 800 / 1280), blue));
    EXPECT_TRUE(looksLike(pixelAt(window, 100, 100), bg));
}

// A targets reset loses what was drawn into render targets but leaves ordinary textures, so the
// sprite stays decoded once. A device reset loses those as well, so its file is decoded a second
// time.
INSTANTIATE_TEST_SUITE_P(Window, LostTexturesTest,
                         testing::Values(LostTextures{"TargetsReset", SDL_RENDER_TARGETS_RESET, 1},
                                         LostTextures{"DeviceReset", SDL_RENDER_DEVICE_RESET, 2}),
                         [](const auto& test) { return std::string(test.param.name); });

// A compose whose target could not be set showed nothing and left a view that
// is not the frame's: the next present draws whole, not only what changed since.
TEST_F(WindowDisplayTest, AFrameThatCouldNotBeComposedIsDrawnWholeNextTime) {
    auto display = open({450, 800});
    display->present(blueBlockAt(100, 100));
    const engine::DrawList moved = blueBlockAt(600, 1200);
    {
        // Setting a render target fails while this object lives. The inner block ends its life
        // before the next present, which must succeed.
        const FailingRenderTarget failing;
        display->present(moved);
    }
    EXPECT_TRUE(display->needsRepaint()) << "the frame is not on the screen";
    // The display must not record a frame it failed to draw, or the next present would find no
    // difference and leave the old picture up.
    EXPECT_FALSE(display->shows(moved));
    display->present(moved);
    const SDL_Surface& window = windowPixels(*display);
    EXPECT_TRUE(looksLike(pixelAt(window, 600 * 450 / 720 + 3, 1200 * 800 / 1280), blue));
    // The first block's place must be background again, which shows that the old view was cleared
    // and not just drawn over.
    EXPECT_TRUE(looksLike(pixelAt(window, 100 * 450 / 720 + 3, 100 * 800 / 1280), bg))
        << "the frame before shows through";
}

}  // namespace
}  // namespace engine::test
