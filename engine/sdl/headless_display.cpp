/*
 * Builds the off-screen view inside the first picture() call and reuses it afterwards; the sprite
 * table, held by reference, must still exist then.
 */
#include "engine/sdl/headless_display.hpp"

#include <utility>

namespace engine {

HeadlessDisplay::HeadlessDisplay(const SpriteTable& sprites, std::filesystem::path artFolder)
    : sprites_(sprites), artFolder_(std::move(artFolder)) {}

SurfaceHandle HeadlessDisplay::picture(const DrawList& frame) {
    if (!view_) view_.emplace(sprites_, artFolder_);
    return view_->picture(frame);
}

}  // namespace engine
