#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/sprites.hpp"
#include "engine/sdl/draw_list_renderer.hpp"
#include "engine/sdl/display.hpp"
#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/sprite_images.hpp"
#include "tests/support/busy_cascade.hpp"

namespace media_test {
namespace {

// The game's art drawn by the software renderer into a surface of the view's
// size, as the window composes its frames before scaling them to its own size.
struct Target {
    Target()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, engine::viewWidth, engine::viewHeight, 32,
                                                 SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          images(renderer.get(), game::spriteTable(), GAME_ASSET_DIR),
          drawer(renderer.get(), images) {}
    int pixelsApartFrom(const Target& other, int tolerance) const {
        int apart = 0;
        for (int y = 0; y < surface->h; ++y) {
            const auto* a = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            const auto* b = static_cast<const Uint8*>(other.surface->pixels) + y * other.surface->pitch;
            for (int x = 0; x < surface->w * 4; x += 4)
                for (int c = 0; c < 4; ++c)
                    if (std::abs(a[x + c] - b[x + c]) > tolerance) {
                        ++apart;
                        break;
                    }
        }
        return apart;
    }
    engine::SurfaceHandle surface;
    engine::RendererHandle renderer;
    engine::SpriteImages images;
    engine::DrawListRenderer drawer;
};

TEST(PartialRedraw, DrawingOnlyWhatChangedGivesTheWholeFramesPixels) {
    Target partial, whole;
    const std::vector<engine::DrawList> frames = game::testing::busyCascade();
    partial.drawer.render(frames.front());
    int partialFrames = 0;
    for (std::size_t n = 1; n < frames.size(); ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        const std::optional<engine::Box> area = partial.drawer.changedArea(frames[n - 1], frames[n]);
        if (area) partial.drawer.render(frames[n], *area);
        whole.drawer.render(frames[n]);
        const bool all = area && area->left == 0 && area->top == 0 && area->right == engine::viewWidth &&
                         area->bottom == engine::viewHeight;
        partialFrames += area && !all ? 1 : 0;
        ASSERT_EQ(partial.pixelsApartFrom(whole, 0), 0);
    }
    EXPECT_GT(partialFrames, 20) << "the case must draw parts, not whole frames";
}

TEST(PartialRedraw, TheSameFrameChangesNothingAndAMovedDrawChangesWhereItWasAndIs) {
    const Target t;
    engine::DrawList before, after;
    before.drawSprite(game::spr_red, 0, 100, 100, 1, 1, 0, engine::white, 1);
    before.drawSprite(game::spr_blue, 0, 500, 900, 1, 1, 0, engine::white, 1);
    EXPECT_EQ(t.drawer.changedArea(before, before), std::nullopt);
    after.drawSprite(game::spr_red, 0, 100, 100, 1, 1, 0, engine::white, 1);
    after.drawSprite(game::spr_blue, 0, 520, 900, 1, 1, 0, engine::white, 1);
    const auto area = t.drawer.changedArea(before, after);
    ASSERT_TRUE(area);
    EXPECT_LT(area->left, 500 - 45);
    EXPECT_GT(area->right, 520 + 45);
    EXPECT_GT(area->left, 150) << "the unchanged draw is left out";
}

}  // namespace
}  // namespace media_test
