#pragma once
#include <SDL.h>

#include "engine/draw_list.hpp"
#include "engine/sdl/draw_list_renderer.hpp"
#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/sprite_images.hpp"

namespace engine::test {

// The game's art drawn by the software renderer at the view's size: into the
// renderer's own surface, or into a target texture, as the window composes its
// frames before scaling them to its own size.
class ViewTarget {
public:
    enum class Into { Surface, Texture };
    explicit ViewTarget(engine::Copying copying = engine::Copying::Shortcuts, Into into = Into::Surface);

    void render(const engine::DrawList& frame);
    void render(const engine::DrawList& frame, const engine::Box& changed);
    // How many pixels differ from the other's by more than the tolerance in any channel.
    int pixelsApartFrom(const ViewTarget& other, int tolerance) const;

    engine::SurfaceHandle surface;
    engine::RendererHandle renderer;
    engine::SpriteImages images;
    engine::DrawListRenderer drawer;

private:
    // The pixels drawn: the surface's own, or the texture's read back.
    engine::SurfaceHandle pixels() const;
    void intoTheTarget(bool on);

    engine::TextureHandle texture_;  // none when drawing into the surface
};

}  // namespace engine::test
