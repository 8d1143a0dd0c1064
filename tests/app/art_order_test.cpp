/*
 * Checks that the order in which the art is prepared covers what the game draws, and that damaged
 * art is reported. Game fixtures run without a window and hand over their frames as draw lists;
 * WindowArt then renders those lists with real images. The counters of its SpriteImages tell
 * whether a frame had to decode a file or make a texture itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/art_order.hpp"
#include "common/sprites.hpp"
#include "engine/sdl/draw_list_renderer.hpp"
#include "engine/sdl/display.hpp"
#include "shell/obj_buttompuse.hpp"
#include "tests/media/png_bytes.hpp"
#include "tests/platform/temporary_folder.hpp"
#include "tests/shell/shell_steps.hpp"
#include "tests/support/busy_cascade.hpp"

namespace game::test {

using engine::test::TemporaryFolder;
using engine::test::writeFile;
namespace {

// The game's art in a window's order, drawn by SDL's software renderer as the
// window composes its frames.
struct WindowArt {
    // The members are built in the order they are declared, not the order written here: the
    // surface, the renderer that draws into it, the images made for that renderer, then the drawer
    // that uses both. Moving one breaks that chain.
    explicit WindowArt(const std::filesystem::path& folder = GAME_ASSET_DIR)
        : images(renderer.get(), spriteTable(), folder, app::artOrder()) {}
    void draw(const std::vector<engine::DrawList>& frames) {
        for (const engine::DrawList& frame : frames) drawer.render(frame);
    }
    engine::SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, engine::viewWidth, engine::viewHeight, 32,
                                                                  SDL_PIXELFORMAT_ARGB8888)};
    engine::RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};
    engine::SpriteImages images;
    engine::DrawListRenderer drawer{renderer.get(), images};
};

// Each canvas is copied as its frame ends, because callers draw the lists after the fixture that
// made them is gone.
std::vector<engine::DrawList> framesOf(GameFixture& f, int count) {
    std::vector<engine::DrawList> frames;
    for (int n = 0; n < count; ++n) {
        f.runFrame();
        frames.push_back(f.canvas);
    }
    return frames;
}

std::vector<engine::DrawList> startScreen() {
    GameFixture f;
    startGame(f);
    return framesOf(f, 5);
}

// Every screen and effect a player meets: the level select, a board dealt, its
// lines, blasts and bombs, the pause overlay and the results of a won level.
std::vector<engine::DrawList> everyRoomAndEffect() {
    std::vector<engine::DrawList> frames;
    const auto add = [&](std::vector<engine::DrawList> more) { frames.insert(frames.end(), more.begin(), more.end()); };
    GameFixture f;
    enterLevelSelect(f);
    add(framesOf(f, 3));
    f.startPlay(1);
    add(framesOf(f, 60));
    add(columnBlast());
    const std::vector<engine::DrawList> busy = busyCascade();
    // Every tenth frame of the cascade, from frame 0, keeps the rendering short.
    for (std::size_t n = 0; n < busy.size(); n += 10) frames.push_back(busy[n]);
    playDealt(f, 2);
    tap(f, *find<obj_buttompuse>(f));
    add(framesOf(f, 3));
    // A second game, since the first one is left with its pause overlay open.
    GameFixture won;
    endLevel(won, 1, targetOf(1));
    add(framesOf(won, 30));
    return frames;
}

// makeAllTextures is not called here, so the start screen's art has to be ready by the time its
// frames are drawn.
TEST(ArtOrder, TheStartScreenDrawsWithoutWaitingForAnyArt) {
    WindowArt art;
    art.draw(startScreen());
    EXPECT_EQ(art.images.madeWhileDrawing(), 0);
}

TEST(ArtOrder, OnceTheArtIsReadyNoFrameDecodesOrMakesATexture) {
    WindowArt art;
    art.images.makeAllTextures();
    // The decode count is taken after this call, so only decodes caused by drawing can change it.
    const int decoded = art.images.decodes();
    art.draw(everyRoomAndEffect());
    EXPECT_EQ(art.images.decodes(), decoded);
    EXPECT_EQ(art.images.madeWhileDrawing(), 0) << "a sprite the rooms draw is missing from the order";
}

TEST(ArtOrder, ADamagedFileEndsTheGameBeforeTheFirstBoardIsDrawn) {
    const TemporaryFolder folder;
    for (const auto& entry : std::filesystem::directory_iterator(GAME_ASSET_DIR))
        std::filesystem::create_symlink(entry.path(), folder.path() / entry.path().filename());
    // The entry is a link to the real asset. It is removed before the damaged file is written, or
    // the write could follow the link and spoil the game's own art.
    std::filesystem::remove(folder.path() / "pt_star.png");
    writeFile(folder.path() / "pt_star.png", engine::test::pngWithDamagedPixels(64, 64));
    WindowArt art(folder.path());
    // Outside the try block on purpose of the check: the start screen must still draw, and an
    // exception here fails the test.
    art.draw(startScreen());
    GameFixture f;
    f.startPlay(1);
    try {
        art.draw({f.canvas});
        FAIL() << "the board was drawn with art that cannot be decoded";
    } catch (const std::runtime_error& error) {
        // The error has to name the damaged file, not just report that something failed.
        EXPECT_NE(std::string(error.what()).find("pt_star.png"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace game::test
