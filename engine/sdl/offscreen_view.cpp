/*
 * Draws frames with a software renderer into one memory surface, which each new frame overwrites.
 * Construction runs surface, renderer, images, drawer, since each needs what came before it, and a
 * surface or renderer that cannot be made throws.
 */
#include "engine/sdl/offscreen_view.hpp"

#include "engine/sdl/display.hpp"
#include "engine/sdl/sdl_failure.hpp"

namespace engine {
namespace {

SurfaceHandle makeSurface() {
    SurfaceHandle surface{
        SDL_CreateRGBSurfaceWithFormat(0, viewWidth, viewHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!surface) throwSdlFailure("cannot make the off-screen view");
    return surface;
}

RendererHandle makeRenderer(SDL_Surface& surface) {
    RendererHandle renderer{SDL_CreateSoftwareRenderer(&surface)};
    if (!renderer) throwSdlFailure("cannot make the off-screen renderer");
    return renderer;
}

}  // namespace

OffscreenView::OffscreenView(const SpriteTable& sprites, const std::filesystem::path& artFolder)
    : surface_(makeSurface()),
      renderer_(makeRenderer(*surface_)),
      images_(renderer_.get(), sprites, artFolder),
      drawer_(renderer_.get(), images_) {
    // Pixels read before the first frame show the empty view, not garbage.
    render(DrawList{});
}

void OffscreenView::render(const DrawList& frame) {
    drawer_.render(frame);
    // SDL may queue draw calls; presenting flushes them into surface_, so pixels() and picture()
    // read the finished frame.
    SDL_RenderPresent(renderer_.get());
}

SurfaceHandle OffscreenView::picture(const DrawList& frame) {
    render(frame);
    // Duplicated so the caller's picture survives the next render().
    SurfaceHandle copy{SDL_DuplicateSurface(surface_.get())};
    if (!copy) throwSdlFailure("cannot copy the picture");
    return copy;
}

}  // namespace engine
