/*
 * Plays a dealt game that writes a picture of the screen into its save folder, and follows that
 * file through the pause overlay's life: whole while the overlay stands, gone after a resume, and
 * no hindrance to the overlay or the save when it cannot be written. Each test builds its own
 * PicturedGame, then drives it by taps or by ending the level.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/screen_pictures.hpp"
#include "common/sprites.hpp"
#include "engine/sdl/headless_display.hpp"
#include "engine/sdl/png_file.hpp"
#include "shell/obj_buttomplay.hpp"
#include "shell/obj_buttompuse.hpp"
#include "shell/obj_stop.hpp"
#include "tests/shell/shell_steps.hpp"

namespace game::test {
namespace {

// The overlay's picture as the game makes it: drawn from the frame on the screen,
// with the game's own art, and written on a worker.
struct PicturedGame {
    PicturedGame() {
        app::keepScreenPictures(f.services, display, f.canvas);
        playDealt(f, 2);
    }
    std::filesystem::path picture() const { return f.services.saves.path(pauseScreenshot); }

    GameFixture f;
    engine::HeadlessDisplay display{spriteTable(), GAME_ASSET_DIR};
};

TEST(PausePicture, IsAWholePictureOfTheViewWhileTheOverlayStands) {
    PicturedGame p;
    tap(p.f, *find<obj_buttompuse>(p.f));
    ASSERT_TRUE(p.f.services.saves.exists(pauseScreenshot));
    const engine::SurfaceHandle shot = engine::readPngFile(p.picture());
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);
}

TEST(PausePicture, AResumeInTheVeryNextFrameStillDeletesItAndNothingIsLeft) {
    PicturedGame p;
    tap(p.f, *find<obj_buttompuse>(p.f));
    // The button tapped here belongs to the overlay that the tap before brought up, so the two
    // taps cannot change places.
    tap(p.f, *find<obj_buttomplay>(p.f));
    EXPECT_FALSE(p.f.world.exists(obj_stop::objectKind));
    EXPECT_FALSE(p.f.services.saves.exists(pauseScreenshot));
    // The check above asks the save service; this one looks at the disk itself, so a file the
    // service does not report still fails the test.
    EXPECT_FALSE(std::filesystem::exists(p.picture())) << "written after the overlay deleted it";
    EXPECT_FALSE(std::filesystem::exists(p.picture().string() + ".tmp"));
}

TEST(PausePicture, ThatCannotBeWrittenLeavesTheOverlayAndTheSaveStepToRun) {
    PicturedGame p;
    std::filesystem::create_directory(p.picture());  // in the way of every write
    endLevel(p.f, 2, targetOf(2));
    EXPECT_TRUE(p.f.world.exists(obj_stop::objectKind));
    EXPECT_EQ(p.f.g.level, 2) << "the won level is saved";
    EXPECT_EQ(savedNumber(p.f, "0", "level"), 2);
}

}  // namespace
}  // namespace game::test
