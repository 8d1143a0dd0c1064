#pragma once
#include <SDL.h>

#include <optional>

#include "engine/draw_list.hpp"
#include "engine/sdl/sprite_images.hpp"
#include "engine/sdl/turned_copies.hpp"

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

// How a renderer copies images: with shortcuts that give the same pixels
// (turned copies kept, see TurnedCopies; opaque images at full alpha copied
// unblended), or every copy as SDL does it, for the tests that compare the two.
enum class Copying { Shortcuts, AsSdlDoes };

// One copy as SDL takes it; `straight` when it is neither scaled, turned, tinted nor faded.
struct PreparedCopy {
    SDL_Rect source;
    SDL_FRect target;
    SDL_FPoint centre;
    double angle;
    SDL_RendererFlip flip;
    bool straight;
};

// Turns a frame's draw list into pixels on one renderer, in the list's order
// (ordering by depth is the world's job), with alpha blending. Sprite images
// are cells of their strip; an image number outside the sprite wraps around,
// and a part rectangle is cut to its image, so no draw reads another image's
// pixels.
class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, SpriteImages& images, Copying copying = Copying::Shortcuts);

    // Clears to the background colour and draws every command; presenting is the caller's.
    void render(const DrawList& list);
    // Draws again only around the changed area, over a target that still holds
    // the frame before: the pixels come out as render() gives them.
    void render(const DrawList& list, const Box& changed);
    // Where the second frame's pixels can differ from the first's: nothing when
    // they draw the same; else the box around every draw that differs, before and
    // after, pairing the draws by their place when the lists are as long, and else
    // taking every draw between the lists' longest common start and common end.
    std::optional<Box> changedArea(const DrawList& before, const DrawList& after) const;

private:
    Box redrawnArea(const DrawList& list, const Box& changed) const;
    DrawExtent extentOf(const DrawCommand& command) const;
    DrawExtent extent(const SpriteDraw& draw) const;
    DrawExtent extent(const SpritePartDraw& draw) const;
    DrawExtent extent(const ParticleDraw& draw) const;
    void draw(const SpriteDraw& draw);
    void draw(const SpritePartDraw& draw);
    void draw(const ParticleDraw& draw);
    void copy(SDL_Texture* texture, const PreparedCopy& copy, bool opaque);

    SDL_Renderer* renderer_;
    SpriteImages& images_;  // decodes what it is first asked for
    Copying copying_;
    TurnedCopies turned_;
};

}  // namespace engine
