#pragma once
#include <SDL.h>

#include "engine/draw_list.hpp"
#include "engine/sdl/sprite_images.hpp"

namespace engine {

// What shows where nothing is drawn, and in the bars around a letterboxed view.
inline constexpr SDL_Color backgroundColour{16, 16, 24, 255};

// Turns a frame's draw list into pixels on one renderer, in the list's order
// (ordering by depth is the world's job), with alpha blending. Sprite images
// are cells of their strip; an image number outside the sprite wraps around,
// and a part rectangle is cut to its image, so no draw reads another image's
// pixels.
class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, SpriteImages& images);

    // Clears to the background colour and draws every command; presenting is the caller's.
    void render(const DrawList& list) const;

private:
    void draw(const SpriteDraw& draw) const;
    void draw(const SpritePartDraw& draw) const;
    void draw(const ParticleDraw& draw) const;

    SDL_Renderer* renderer_;
    SpriteImages& images_;  // decodes what it is first asked for
};

}  // namespace engine
