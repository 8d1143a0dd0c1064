#pragma once
#include <SDL.h>

#include <optional>

#include "engine/draw_list.hpp"
#include "engine/sdl/sprite_images.hpp"

namespace engine {

// Where a draw's pixels can land, in view units, and whether it is scaled: SDL's
// software renderer samples a scaled copy otherwise when the clip rectangle cuts
// it than when it is drawn whole.
struct DrawExtent {
    Box box;
    bool scaled = false;
};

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
    // Draws again only around the changed area, over a target that still holds
    // the frame before: the pixels come out as render() gives them.
    void render(const DrawList& list, const Box& changed) const;
    // Where the second frame's pixels can differ from the first's: nothing when
    // they are the same frame, the whole view when they differ in their number of
    // draws, else the box around every draw that differs, before and after.
    std::optional<Box> changedArea(const DrawList& before, const DrawList& after) const;

private:
    Box redrawnArea(const DrawList& list, const Box& changed) const;
    DrawExtent extentOf(const DrawCommand& command) const;
    DrawExtent extent(const SpriteDraw& draw) const;
    DrawExtent extent(const SpritePartDraw& draw) const;
    DrawExtent extent(const ParticleDraw& draw) const;
    void draw(const SpriteDraw& draw) const;
    void draw(const SpritePartDraw& draw) const;
    void draw(const ParticleDraw& draw) const;

    SDL_Renderer* renderer_;
    SpriteImages& images_;  // decodes what it is first asked for
};

}  // namespace engine
