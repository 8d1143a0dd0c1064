#pragma once
#include <filesystem>

#include <SDL.h>

#include "engine/draw_list.hpp"
#include "engine/sdl/draw_list_renderer.hpp"
#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/sprite_images.hpp"

namespace engine {

// The view drawn in memory by SDL's software renderer: needs no display and
// no video driver, and draws the same pixels wherever it runs.
class OffscreenView {
public:
    OffscreenView(const SpriteTable& sprites, const std::filesystem::path& artFolder);

    void render(const DrawList& frame);
    const SDL_Surface& pixels() const { return *surface_; }  // the last rendered frame
    // The frame rendered, as a surface of its own.
    SurfaceHandle picture(const DrawList& frame);
    const SpriteImages& images() const { return images_; }

private:
    SurfaceHandle surface_;
    RendererHandle renderer_;
    SpriteImages images_;
    DrawListRenderer drawer_;
};

}  // namespace engine
