#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/sdl/headless_display.hpp"
#include "engine/sdl/png_file.hpp"
#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/window_display.hpp"
#include "tests/media/test_art.hpp"

namespace media_test {
namespace {

constexpr SDL_Color bg = engine::backgroundColour;

engine::DrawList blueBlockAt(double x, double y) {
    engine::DrawList list;
    list.drawSprite(block, 1, x, y, 1, 1, 0, engine::white, 1);
    return list;
}

// The picture of the frame (a blue block at (600, 1200)) as the full view, with
// nothing of the frame pictured before it (at (100, 100)).
void expectPictureOfTheLastFrame(engine::Display& display) {
    display.picture(blueBlockAt(100, 100));
    const engine::SurfaceHandle shot = display.picture(blueBlockAt(600, 1200));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, engine::viewWidth);
    EXPECT_EQ(shot->h, engine::viewHeight);
    EXPECT_TRUE(looksLike(pixelAt(*shot, 600, 1200), blue));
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
    std::filesystem::remove(art.path() / "spr_block.png");
    engine::HeadlessDisplay display(testSprites(), art.path());
    EXPECT_EQ(display.view(), nullptr);
    try {
        display.picture(engine::DrawList{});
        FAIL() << "pictured a frame with a sprite file missing";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("spr_block.png"), std::string::npos) << error.what();
    }
}

TEST(HeadlessDisplay, DecodesEachImageOnceAndOnlyWhenItIsDrawn) {
    const ArtFolder art;
    engine::HeadlessDisplay display(testSprites(), art.path());
    display.picture(engine::DrawList{});
    ASSERT_NE(display.view(), nullptr);
    EXPECT_EQ(display.view()->images().decodes(), 0);
    for (int n = 0; n < 3; ++n) display.picture(blueBlockAt(100 * n, 100));
    EXPECT_EQ(display.view()->images().decodes(), 1) << "one sprite drawn three times";
    engine::DrawList two = blueBlockAt(0, 0);
    two.drawSprite(bar, 0, 0, 0, 1, 1, 0, engine::white, 1);
    display.picture(two);
    EXPECT_EQ(display.view()->images().decodes(), 2);
}

// A window on SDL's dummy video driver: no screen needed, real SDL event mapping.
class WindowDisplayTest : public testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    // A square window: the upright view is 450 wide in the middle, bars either side.
    std::unique_ptr<engine::WindowDisplay> open(engine::WindowSize size = {800, 800}) {
        return std::make_unique<engine::WindowDisplay>(testSprites(), art.path(), engine::ArtOrder{}, "test", size);
    }

    void push(SDL_Event event) {
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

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
    auto display = open({450, 800});
    display->present(blueBlockAt(300, 300));
    expectPictureOfTheLastFrame(*display);
}

TEST_F(WindowDisplayTest, PresentsTheViewScaledIntoTheMiddleOfTheWindowAndOnlyWhatChangedOfTheNext) {
    // The 800x800 window shows the view 450 wide from x 175: a view unit is 0.625 of a pixel.
    auto display = open();
    engine::DrawList frame = blueBlockAt(100, 100);
    display->present(frame);
    frame.drawSprite(block, 1, 600, 1200, 1, 1, 0, engine::white, 1);
    display->present(frame);
    EXPECT_TRUE(display->shows(frame));
    const SDL_Surface* window = SDL_GetWindowSurface(display->window());
    ASSERT_NE(window, nullptr) << SDL_GetError();
    EXPECT_TRUE(looksLike(pixelAt(*window, 175 + 105 * 5 / 8, 100 * 5 / 8), blue)) << "kept from the first frame";
    EXPECT_TRUE(looksLike(pixelAt(*window, 175 + 605 * 5 / 8, 1200 * 5 / 8), blue)) << "drawn for the second";
    EXPECT_TRUE(looksLike(pixelAt(*window, 100, 400), bg)) << "the bar beside the view";
    EXPECT_TRUE(looksLike(pixelAt(*window, 175 + 360 * 5 / 8, 400), bg));
}

TEST_F(WindowDisplayTest, DefaultSizeIsUprightAndFitsTheScreen) {
    const auto display = std::make_unique<engine::WindowDisplay>(testSprites(), art.path(), engine::ArtOrder{}, "test");
    int width = 0, height = 0;
    SDL_GetWindowSize(display->window(), &width, &height);
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    EXPECT_NEAR(double(width) / height, 9.0 / 16.0, 0.01);
    EXPECT_LE(height, usable.h);
    EXPECT_LE(width, usable.w);
    EXPECT_GE(height, usable.h / 2);
}

TEST_F(WindowDisplayTest, MousePressMapsIntoTheLetterboxedView) {
    auto display = open();
    pushMouse(*display, SDL_MOUSEBUTTONDOWN, 400, 400);
    display->pollEvents();
    EXPECT_EQ(display->samplePointer(), (engine::PointerState{true, 360, 640}));
    pushMouse(*display, SDL_MOUSEBUTTONUP, 575, 800);
    display->pollEvents();
    EXPECT_EQ(display->samplePointer(), (engine::PointerState{false, 640, 1280}));
}

TEST_F(WindowDisplayTest, PointerOnTheBarsClampsToTheViewsEdge) {
    auto display = open();
    pushMouse(*display, SDL_MOUSEBUTTONDOWN, 100, 400);
    display->pollEvents();
    EXPECT_EQ(display->samplePointer(), (engine::PointerState{true, 0, 640}));
}

TEST_F(WindowDisplayTest, FingerMapsIntoTheView) {
    auto display = open();
    SDL_Event event{};
    event.tfinger.type = SDL_FINGERDOWN;
    event.tfinger.touchId = 7;
    event.tfinger.fingerId = 1;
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
    display->pollEvents();
    EXPECT_FALSE(display->closeRequested());
    SDL_Event event{};
    event.type = SDL_QUIT;
    push(event);
    display->pollEvents();
    EXPECT_TRUE(display->closeRequested());
}

}  // namespace
}  // namespace media_test
