#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include <SDL.h>

#include "engine/sdl/sdl_handles.hpp"

namespace engine {

// Turned and mirrored copies, kept once made. SDL's software renderer turns each
// such copy through temporary images (it scales the cell into one, turns that
// into another, then blends it), which costs far more than blending a ready
// image; and frames repeat them: a particle keeps its size and angle for its
// whole life, a bolt its direction. A copy met a second time is turned once by
// SDL into a texture of its own, unblended, and from then on that texture is
// blended in its place, with the colour and alpha of each draw: the pixels are
// those SDL's own turning gives, and tests compare them on real frames. Copies
// not drawn for a few frames are let go, large ones are never kept, and a frame
// makes only a few, so that a burst of new ones costs no frame much.
//
// Only a copy whose cell SDL scales or cuts out of its texture is kept, as it is
// then turned from an unblended copy of the cell, as here; other copies go to SDL.
class TurnedCopies {
public:
    explicit TurnedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}

    // SDL_RenderCopyExF with the texture's blend mode, colour and alpha as they stand.
    void copy(SDL_Texture* texture, const SDL_Rect& cell, const SDL_FRect& target, double angle,
              const SDL_FPoint& centre, SDL_RendererFlip flip);
    // Lets go of the copies that the frames since the last few have not drawn.
    void endFrame();

private:
    struct Key {
        SDL_Texture* texture;
        int cellX, cellY, cellW, cellH, width, height;
        float centreX, centreY;
        double angle;
        int flip;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Turned {
        TextureHandle image;  // none until the copy is met a second time
        int originX = 0, originY = 0;  // where the copy's target corner lies in it
        std::uint64_t lastFrame = 0;
    };

    bool make(Turned& turned, SDL_Texture* texture, const SDL_Rect& cell, const SDL_FRect& target, double angle,
              const SDL_FPoint& centre, SDL_RendererFlip flip);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Turned, KeyHash> copies_;
    std::uint64_t frame_ = 1;
    int madeThisFrame_ = 0;
};

}  // namespace engine
