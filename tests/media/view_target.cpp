/*
 * Draws frames with the game's own sprites and counts the pixels in which two results differ.
 * Whether texture_ is set decides the path: render() draws into it or into the renderer's surface,
 * and pixels() reads from the same place. Both paths yield an ARGB8888 surface of the view's size,
 * which lets pixelsApartFrom compare any two targets byte by byte.
 */
#include "tests/media/view_target.hpp"

#include <cstdlib>
#include <stdexcept>

#include "common/sprites.hpp"
#include "engine/sdl/display.hpp"

namespace engine::test {
namespace {

engine::SurfaceHandle viewSurface() {
    return engine::SurfaceHandle{
        SDL_CreateRGBSurfaceWithFormat(0, engine::viewWidth, engine::viewHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
}

}  // namespace

ViewTarget::ViewTarget(engine::Copying copying, Into into)
    : surface(viewSurface()),
      renderer(SDL_CreateSoftwareRenderer(surface.get())),
      images(renderer.get(), game::spriteTable(), GAME_ASSET_DIR),
      drawer(renderer.get(), images, copying) {
    if (into == Into::Texture)
        texture_.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         engine::viewWidth, engine::viewHeight));
}

void ViewTarget::render(const engine::DrawList& frame) {
    // The texture is the target only during the drawing; afterwards the renderer points at its own
    // surface again.
    intoTheTarget(true);
    drawer.render(frame);
    intoTheTarget(false);
}

void ViewTarget::render(const engine::DrawList& frame, const engine::Box& changed) {
    intoTheTarget(true);
    drawer.render(frame, changed);
    intoTheTarget(false);
}

void ViewTarget::intoTheTarget(bool on) {
    // Without a texture the test stops at its first half, so drawing into the surface makes no SDL
    // call here.
    if (texture_ && SDL_SetRenderTarget(renderer.get(), on ? texture_.get() : nullptr) != 0)
        throw std::runtime_error(SDL_GetError());
}

engine::SurfaceHandle ViewTarget::pixels() const {
    // A duplicate, so the caller owns the result on either path.
    if (!texture_) return engine::SurfaceHandle{SDL_DuplicateSurface(surface.get())};
    engine::SurfaceHandle copy = viewSurface();
    SDL_SetRenderTarget(renderer.get(), texture_.get());
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    return copy;
}

int ViewTarget::pixelsApartFrom(const ViewTarget& other, int tolerance) const {
    const engine::SurfaceHandle mine = pixels(), theirs = other.pixels();
    int apart = 0;
    for (int y = 0; y < mine->h; ++y) {
        const auto* a = static_cast<const Uint8*>(mine->pixels) + y * mine->pitch;
        const auto* b = static_cast<const Uint8*>(theirs->pixels) + y * theirs->pitch;
        // x counts bytes, four to a pixel. The break leaves the channel loop, so a pixel counts
        // once even when all four channels differ. With a tolerance of 2, 10 against 12 passes and
        // 10 against 13 counts.
        for (int x = 0; x < mine->w * 4; x += 4)
            for (int c = 0; c < 4; ++c)
                if (std::abs(a[x + c] - b[x + c]) > tolerance) {
                    ++apart;
                    break;
                }
    }
    return apart;
}

}  // namespace engine::test
