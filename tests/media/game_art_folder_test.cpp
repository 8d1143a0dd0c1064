#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/sprites.hpp"
#include "engine/sdl/headless_display.hpp"
#include "tests/media/png_bytes.hpp"
#include "tests/platform/temporary_folder.hpp"

namespace engine::test {
namespace {

// An art folder as a player gives it with --assets: the built art, linked file
// by file, so that a test can put a file of its own in the place of one.
class GameArtFolder : public testing::Test {
protected:
    GameArtFolder() {
        for (const auto& entry : std::filesystem::directory_iterator(GAME_ASSET_DIR))
            std::filesystem::create_symlink(entry.path(), folder.path() / entry.path().filename());
    }

    void replace(const std::string& name, const std::string& bytes) const {
        std::filesystem::remove(folder.path() / name);
        writeFile(folder.path() / name, bytes);
    }

    TemporaryFolder folder;
};

TEST_F(GameArtFolder, ChecksEverySprite) {
    engine::HeadlessDisplay display(game::spriteTable(), folder.path());
    EXPECT_NO_THROW(display.picture(engine::DrawList{}));
}

TEST_F(GameArtFolder, ADamagedSpriteStopsTheLoadNamingItsFile) {
    replace("spr_starlevel.png", pngWithAChunkLongerThanTheFile());
    testing::internal::CaptureStderr();
    std::string message;
    try {
        engine::HeadlessDisplay display(game::spriteTable(), folder.path());
        display.picture(engine::DrawList{});
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(message.find("spr_starlevel.png"), std::string::npos) << message;
}

}  // namespace
}  // namespace engine::test
