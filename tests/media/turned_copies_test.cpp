/*
 * Compares TurnedCopies with SDL's own SDL_RenderCopyExF, pixel for pixel, over random placings.
 * Two canvases, each with its own renderer and images, draw the same scene, one through
 * TurnedCopies and one straight to SDL. Every frame begins with ground(), which selects the target
 * texture and paints over the previous frame; draw() and pixels() depend on that selection.
 */
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/sprite_images.hpp"
#include "engine/sdl/turned_copies.hpp"
#include "tests/media/test_art.hpp"

namespace engine::test {
namespace {

// Width and height of the canvas. It is a multiple of 8, so twenty stripes cover it exactly.
constexpr int side = 160;

// One renderer drawing into a target texture over a striped ground, as the
// window composes: copies through TurnedCopies, or straight to SDL.
struct Canvas {
    explicit Canvas(const ArtFolder& art) : images(renderer.get(), testSprites(), art.path()) {
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    }
    void ground() {
        SDL_SetRenderTarget(renderer.get(), view.get());
        for (int y = 0; y < side; y += 8) {
            const SDL_Rect stripe{0, y, side, 8};
            // y runs from 0 to 152, so both casts stay within a byte. The colour changes from
            // stripe to stripe, which makes a copy blended over the wrong rows show up.
            SDL_SetRenderDrawColor(renderer.get(), Uint8(y), 90, Uint8(255 - y), 255);
            SDL_RenderFillRect(renderer.get(), &stripe);
        }
    }
    std::vector<Uint32> pixels() {
        std::vector<Uint32> out(side * side);
        // Reads the current target, which is the view that ground() left selected. Rows of side *
        // 4 = 640 bytes fit the vector with no padding.
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), side * 4);
        return out;
    }
    // The order of these members matters: the renderer needs the surface, and the view, images and
    // turned copies need the renderer. Destruction runs in reverse, so the renderer goes after all
    // that use it.
    engine::SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888)};
    engine::RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};
    engine::TextureHandle view{
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side, side)};
    engine::SpriteImages images;
    engine::TurnedCopies turned{renderer.get()};
};

struct Placing {
    bool star;
    SDL_Rect cell;
    SDL_FRect target;
    // Measured from the target's top left corner, as SDL_RenderCopyExF expects, not from the
    // canvas.
    SDL_FPoint centre;
    double angle;
    SDL_RendererFlip flip;
    Uint8 alpha, red;
    std::optional<SDL_Rect> clip;
};

// Cells cut from a strip and a star scaled, turned any way about any point, at
// any place (off the canvas's edges too), faded, tinted, clipped.
Placing placing(std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0, 1);
    const bool star = unit(random) < 0.5;
    const SDL_Rect cell = star ? SDL_Rect{0, 0, 64, 64} : SDL_Rect{unit(random) < 0.5 ? 0 : 20, 0, 20, 10};
    // Ranges from 0.3 to 1.8, which makes the star about 19 to 115 pixels wide.
    const double scale = 0.3 + 1.5 * unit(random);
    const float w = float(cell.w * scale), h = float(cell.h * scale);
    // About a quarter of the placings get an exact right angle: 0.6 gives int(2.4) = 2, so 180
    // degrees. A purely random angle would hardly ever hit one.
    const double angle = unit(random) < 0.25 ? 90.0 * int(4 * unit(random)) : 360 * unit(random);
    std::optional<SDL_Rect> clip;
    if (unit(random) < 0.3) clip = SDL_Rect{int(40 * unit(random)), int(40 * unit(random)), 80, 90};
    // Braced values are evaluated from left to right, so the random numbers are used in a fixed
    // order. The corner falls between -30 and 150, and the flip takes any of the values 0 to 3,
    // where 3 flips both ways.
    return {star,
            cell,
            {float(-30 + (side + 20) * unit(random)), float(-30 + (side + 20) * unit(random)), w, h},
            {float(w * unit(random)), float(h * unit(random))},
            angle,
            static_cast<SDL_RendererFlip>(int(4 * unit(random)) & 3),
            Uint8(unit(random) < 0.5 ? 255 : 255 * unit(random)),
            Uint8(unit(random) < 0.7 ? 255 : 128),
            clip};
}

void draw(Canvas& canvas, const Placing& p, bool kept) {
    SDL_Texture* texture = p.star ? canvas.images.star() : canvas.images.strip(block);
    // Alpha and colour stay on the texture after a draw, so both are set each time, even to 255,
    // which changes nothing.
    SDL_SetTextureAlphaMod(texture, p.alpha);
    SDL_SetTextureColorMod(texture, p.red, 255, 255);
    SDL_RenderSetClipRect(canvas.renderer.get(), p.clip ? &*p.clip : nullptr);
    if (kept) canvas.turned.copy(texture, p.cell, p.target, p.angle, p.centre, p.flip);
    else SDL_RenderCopyExF(canvas.renderer.get(), texture, &p.cell, &p.target, p.angle, &p.centre, p.flip);
    // Lifted again so that the next ground() can paint the whole canvas.
    SDL_RenderSetClipRect(canvas.renderer.get(), nullptr);
}

// Each placing drawn three frames running: by SDL, then turned once and kept, then from what is kept.
TEST(TurnedCopies, DrawThePixelsOfSdlsOwnTurningEveryTime) {
    const ArtFolder art;
    Canvas kept(art), plain(art);
    // The fixed seed gives the same placings on every run, so the placing number in a failure can
    // be found again.
    std::mt19937 random(5);
    for (int n = 0; n < 300; ++n) {
        const Placing p = placing(random);
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE("placing " + std::to_string(n) + ", frame " + std::to_string(frame));
            kept.ground();
            plain.ground();
            draw(kept, p, true);
            draw(plain, p, false);
            ASSERT_EQ(kept.pixels(), plain.pixels());
            kept.turned.endFrame();
        }
    }
}

}  // namespace
}  // namespace engine::test
