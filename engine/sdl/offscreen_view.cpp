#include "engine/sdl/offscreen_view.hpp"

#include "engine/sdl/display.hpp"
#include "engine/sdl/png_file.hpp"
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
    // A screenshot taken before the first frame shows the empty view, not garbage.
    render(DrawList{});
}

void OffscreenView::render(const DrawList& frame) {
    drawer_.render(frame);
    SDL_RenderPresent(renderer_.get());
}

void OffscreenView::savePng(const std::filesystem::path& file) const {
    writePngFile(*surface_, file);
}

}  // namespace engine
