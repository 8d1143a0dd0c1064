/*
 * Frees SDL windows, renderers, textures and surfaces when the unique_ptr holding them goes, one
 * stateless deleter choosing the SDL call by pointer type.
 */
#pragma once
#include <memory>

#include <SDL.h>

namespace engine {

// Owning pointers for the SDL objects this layer creates.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    // SDL frees a renderer's textures along with it, so texture handles must go first.
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;

}  // namespace engine
