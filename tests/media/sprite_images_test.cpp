/*
 * Checks that SpriteImages examines its PNG files when it is built, yet decodes a file only when
 * its texture is first asked for. The fixture supplies a fresh folder of good art and a software
 * renderer; a test that needs bad art spoils the folder before it calls load(), since that is when
 * the files are checked. The second half runs a table of ways to break the art and expects loading
 * to throw an error that names the file.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/sprite_images.hpp"
#include "tests/media/png_bytes.hpp"
#include "tests/media/test_art.hpp"
#include "tests/platform/temporary_folder.hpp"

namespace engine::test {
namespace {

class SpriteImagesTest : public testing::Test {
protected:
    // Loads on request rather than in the fixture's constructor, which leaves a test time to
    // change the files. The images use the fixture's renderer and must not outlive it.
    engine::SpriteImages load() const {
        return engine::SpriteImages(renderer.get(), testSprites(), art.path());
    }

    // The message of the error that loading throws, or "" when it loads.
    std::string loadError() const {
        return failureOf([this] { load(); });
    }

    ArtFolder art;
    // Must stay above the renderer, which draws into this surface: members are built in the order
    // they are declared and destroyed in reverse.
    engine::SurfaceHandle target{
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    engine::RendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
};

TEST_F(SpriteImagesTest, LoadsEveryStripAndTheStar) {
    engine::SpriteImages images = load();
    // A strip holds its images side by side in one row, so spr_block must be 2 * 20 = 40 wide and
    // 10 high.
    for (engine::SpriteId id = 0; id < testSprites().size(); ++id) {
        int width = 0, height = 0;
        ASSERT_EQ(SDL_QueryTexture(images.strip(id), nullptr, nullptr, &width, &height), 0);
        EXPECT_EQ(width, testSprites()[id].imageCount * testSprites()[id].width);
        EXPECT_EQ(height, testSprites()[id].height);
    }
    EXPECT_NE(images.star(), nullptr);
    // An id without a sprite gives null instead of throwing, both for noSprite and for the first
    // id past the end, which is 2 here.
    EXPECT_EQ(images.strip(engine::noSprite), nullptr);
    EXPECT_EQ(images.strip(testSprites().size()), nullptr);
}

TEST_F(SpriteImagesTest, DecodesAFileTheFirstTimeItIsAskedForAndNeverAgain) {
    engine::SpriteImages images = load();
    EXPECT_EQ(images.decodes(), 0) << "checking the files decodes none";
    SDL_Texture* first = images.strip(0);
    EXPECT_EQ(images.strip(0), first);
    images.star();
    images.star();
    // Four requests reach two files, strip 0 and the star, so the count is 2. Strip 1 was not
    // asked for and adds nothing.
    EXPECT_EQ(images.decodes(), 2);
}

TEST_F(SpriteImagesTest, PixelsDamagedBehindSoundChecksumsFailAtTheirFirstDrawNamingTheFile) {
    // Loading has to accept this file, as load() runs outside the try; the damage may show only
    // when strip(1) decodes it.
    writeFile(art.path() / "spr_bar.png", pngWithDamagedPixels(40, 8));
    engine::SpriteImages images = load();
    try {
        images.strip(1);
        FAIL() << "decoded damaged pixels";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("spr_bar.png"), std::string::npos) << error.what();
    }
}

struct BrokenArt {
    const char* name;
    // Runs after ArtFolder has written good files and before loading, so one spoiled file is the
    // only thing wrong.
    std::function<void(const std::filesystem::path&)> breakArt;
    std::vector<std::string> messageNames;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const BrokenArt& c, std::ostream* out) { *out << c.name; }

const std::vector<BrokenArt> brokenArt{
    {"MissingStrip", [](const auto& folder) { std::filesystem::remove(folder / "spr_bar.png"); },
     {"spr_bar.png"}},
    {"MissingStar", [](const auto& folder) { std::filesystem::remove(folder / "pt_star.png"); },
     {"pt_star.png"}},
    {"StripMissingAnImage",
     [](const auto& folder) {
         // A valid PNG of the wrong size: one image of 20x10 where the table asks for two.
         writePng(folder / "spr_block.png", 20, 10, [](int, int) { return green; });
     },
     {"spr_block.png", "20x10", "expected 40x10"}},
    {"NotAPicture",
     [](const auto& folder) { std::filesystem::resize_file(folder / "spr_block.png", 10); },
     {"spr_block.png"}},
    {"CutShort",
     [](const auto& folder) {
         const auto file = folder / "spr_block.png";
         // The closing IEND chunk of a PNG takes 12 bytes, so cutting 20 also takes the end of the
         // chunk before it, while the header stays whole.
         std::filesystem::resize_file(file, std::filesystem::file_size(file) - 20);
     },
     {"spr_block.png"}},
    {"AChunkLongerThanTheFile",
     [](const auto& folder) { writeFile(folder / "spr_bar.png", pngWithAChunkLongerThanTheFile()); },
     {"spr_bar.png", "past the end"}},
};

class BrokenArtTest : public SpriteImagesTest, public testing::WithParamInterface<BrokenArt> {};

TEST_P(BrokenArtTest, ThrowsNamingTheFile) {
    GetParam().breakArt(art.path());
    const std::string message = loadError();
    // failureOf returns an empty string when nothing was thrown, so this stops before the searches
    // below report missing words.
    ASSERT_FALSE(message.empty()) << "loaded broken art";
    for (const std::string& part : GetParam().messageNames)
        EXPECT_NE(message.find(part), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Art, BrokenArtTest, testing::ValuesIn(brokenArt),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine::test
