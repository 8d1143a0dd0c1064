#pragma once
#include <filesystem>
#include <vector>

#include <SDL.h>

#include "engine/sdl/sdl_handles.hpp"
#include "engine/sprite_table.hpp"

namespace engine {

// The art of every sprite as textures of one renderer. Each sprite is the file
// <name>.png in the art folder, its images side by side in one row (imageCount
// times width wide, height high); the particle star is starFileName.
// A missing or damaged file, or one whose size does not fit the table, throws
// std::runtime_error naming the file.
class SpriteImages {
public:
    static constexpr const char* starFileName = "pt_star.png";

    SpriteImages(SDL_Renderer* renderer, const SpriteTable& sprites,
                 const std::filesystem::path& folder);

    const SpriteTable& sprites() const { return sprites_; }
    // The strip of a sprite, or nullptr for an id outside the table (noSprite).
    SDL_Texture* strip(SpriteId sprite) const;
    SDL_Texture* star() const { return star_.get(); }

private:
    SpriteTable sprites_;
    std::vector<TextureHandle> strips_;
    TextureHandle star_;
};

}  // namespace engine
