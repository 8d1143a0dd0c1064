/*
 * Checks when sprite art is decoded and made into textures: at once, ahead of its first draw, or
 * by the draw itself. Each test loads images in a chosen order, asks for strips or the star, and
 * reads two counters, one of decoded files and one of textures a draw had to make. A software
 * renderer on a memory surface stands in for a window. The last test watches where glibc takes
 * large blocks from.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/sprite_images.hpp"
#include "tests/media/png_bytes.hpp"
#include "tests/media/test_art.hpp"
#include "tests/platform/temporary_folder.hpp"

namespace engine::test {
namespace {

#ifdef __GLIBC__
void* volatile lastBlock;  // so that the block is really made

// Whether a block of this size, made now, is mapped on its own rather than cut
// from the heap.
bool madeMappedAlone(std::size_t bytes) {
    const std::size_t mappedBefore = mallinfo2().hblks;
    lastBlock = std::malloc(bytes);
    // hblks counts the mapped blocks in use, so a rise means this one was mapped. It must be read
    // before the free, which takes the block out of the count.
    const bool mapped = mallinfo2().hblks > mappedBefore;
    std::free(lastBlock);
    return mapped;
}
#endif

// The test art decoded ahead: the block at once, then the bar and the star.
class ArtAheadTest : public testing::Test {
protected:
    // The order has three parts: art ready at once, art made ahead, and a sprite whose first draw
    // waits for all of it. With noSprite no draw waits.
    engine::SpriteImages load(engine::ArtOrder order = {{block}, {bar, engine::particleStar}, engine::noSprite}) {
        return engine::SpriteImages(renderer.get(), testSprites(), art.path(), order);
    }

    ArtFolder art;
    // The renderer draws into this surface, so it is declared first: members are destroyed in
    // reverse order, and the renderer goes before its target.
    engine::SurfaceHandle target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    engine::RendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
};

TEST_F(ArtAheadTest, TheFirstArtIsReadyAtOnceAndTheRestOnceMadeAhead) {
    engine::SpriteImages images = load();
    EXPECT_NE(images.strip(block), nullptr);
    EXPECT_EQ(images.madeWhileDrawing(), 0) << "decoded before the first picture";
    images.makeAllTextures();
    EXPECT_NE(images.strip(bar), nullptr);
    EXPECT_NE(images.star(), nullptr);
    EXPECT_EQ(images.madeWhileDrawing(), 0) << "a frame after the art is ready makes nothing";
    EXPECT_EQ(images.decodes(), 3) << "each file once";
}

TEST_F(ArtAheadTest, ADrawBeforeItsFileIsMadeTakesThatFileAloneAndOnce) {
    engine::SpriteImages images = load();
    int width = 0;
    // Asking for the strip counts as a draw. The query fails on a null texture, so this also
    // checks that the strip was made.
    ASSERT_EQ(SDL_QueryTexture(images.strip(bar), nullptr, nullptr, &width, nullptr), 0);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(images.madeWhileDrawing(), 1);
    images.makeAllTextures();
    EXPECT_EQ(images.madeWhileDrawing(), 1) << "the star is made ahead";
    EXPECT_EQ(images.decodes(), 3) << "the bar is not decoded a second time";
}

TEST_F(ArtAheadTest, ASpriteOutsideTheOrderIsDecodedWhenFirstDrawn) {
    // Only the star is in the order, so making everything ahead decodes one file, and the bar is
    // the second.
    engine::SpriteImages images = load({{}, {engine::particleStar}, engine::noSprite});
    images.makeAllTextures();
    EXPECT_EQ(images.decodes(), 1);
    EXPECT_NE(images.strip(bar), nullptr);
    EXPECT_EQ(images.decodes(), 2);
    EXPECT_EQ(images.madeWhileDrawing(), 1);
}

TEST_F(ArtAheadTest, ADamagedFileFailsNamingItWhereItsTextureIsMade) {
    // The file is damaged before load(), which may start on the art straight away.
    writeFile(art.path() / "spr_bar.png", pngWithDamagedPixels(40, 8));
    engine::SpriteImages images = load();
    EXPECT_NE(images.strip(block), nullptr) << "the art before it still draws";
    // The failure comes out here, not from load() or from drawing the block.
    const std::string message = failureOf([&] { images.makeAllTextures(); });
    EXPECT_NE(message.find("spr_bar.png"), std::string::npos) << message;
}

TEST_F(ArtAheadTest, TheFirstDrawOfWholeBeforeWaitsForAllTheArtAndFailsForADamagedFile) {
    writeFile(art.path() / "pt_star.png", pngWithDamagedPixels(64, 64));
    engine::SpriteImages images = load({{}, {bar, engine::particleStar}, block});
    EXPECT_NE(images.strip(bar), nullptr);
    // The block's own file is sound; its first draw fails because it waits for the star, whose
    // file is damaged.
    const std::string message = failureOf([&] { images.strip(block); });
    EXPECT_NE(message.find("pt_star.png"), std::string::npos) << message;
}

TEST_F(ArtAheadTest, TexturesLostWithTheRendererAreMadeAgainFromTheFiles) {
    engine::SpriteImages images = load();
    images.makeAllTextures();
    images.remakeTextures();
    images.makeAllTextures();
    // Three files at first and the same three after the remake make 6.
    EXPECT_EQ(images.decodes(), 6) << "every file decoded again";
    EXPECT_NE(images.strip(block), nullptr);
    EXPECT_NE(images.star(), nullptr);
    EXPECT_EQ(images.madeWhileDrawing(), 0) << "the block too is made ahead, with the rest";
}

TEST_F(ArtAheadTest, LargeBlocksGoBackToTheSystemWhileArtIsDecodedAndComeFromTheHeapOnceItStands) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the C library's own allocator is not the one in use";
#else
    // 1 MiB is well over glibc's default mapping threshold of 128 KiB. Without freeing a larger
    // block first, the check during decoding would pass whatever load() did.
    constexpr std::size_t decodedSize = 1 << 20;
    // As glibc does by itself once a large mapped block is freed: later ones, up
    // to that size, would come from the heap and stay with the process.
    madeMappedAlone(4 * decodedSize);
    engine::SpriteImages images = load();
    EXPECT_TRUE(madeMappedAlone(decodedSize)) << "while the art is decoded";
    images.makeAllTextures();
    EXPECT_FALSE(madeMappedAlone(decodedSize)) << "once it stands, for the renderer's scratch surfaces";
#endif
}

}  // namespace
}  // namespace engine::test
