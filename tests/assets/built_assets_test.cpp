#include <gtest/gtest.h>

#include <string>

#include "common/sprites.hpp"
#include "tests/assets/png_image.hpp"

namespace game::test {
namespace {

// What the game loads at start: the generated art with any hand-made files put
// over it. A hand-made file of the wrong size would stop the game, so it fails here.
TEST(BuiltAssets, EverySpriteFileFitsTheTable) {
    const std::filesystem::path folder = GAME_ASSET_DIR;
    const engine::SpriteTable& table = game::spriteTable();
    for (int id = 0; id < table.size(); ++id) {
        const engine::SpriteInfo& s = table[id];
        const auto file = folder / (std::string(s.name) + ".png");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        const game::test::PngImage strip(file);
        EXPECT_EQ(strip.width(), s.imageCount * s.width) << file;
        EXPECT_EQ(strip.height(), s.height) << file;
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "pt_star.png"));
}

}  // namespace

}  // namespace game::test
