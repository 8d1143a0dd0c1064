#pragma once
#include <filesystem>
#include <vector>

#include <SDL.h>

#include "engine/sdl/png_file.hpp"
#include "engine/sdl/sdl_handles.hpp"
#include "engine/sprite_table.hpp"

namespace engine {

// The art of every sprite as textures of one renderer. Each sprite is the file
// <name>.png in the art folder, its images side by side in one row (imageCount
// times width wide, height high); the particle star is starFileName.
//
// Every file is checked when the images are made: a missing one, or one whose
// header is not a PNG of the size the table says, throws std::runtime_error
// naming the file. A file is decoded and uploaded only when it is first drawn,
// so a start shows its first picture without waiting for all the art, and a
// run that draws nothing decodes nothing. A file that passes the check and
// then fails to decode throws at that first draw.
class SpriteImages {
public:
    static constexpr const char* starFileName = "pt_star.png";

    SpriteImages(SDL_Renderer* renderer, const SpriteTable& sprites,
                 const std::filesystem::path& folder);

    const SpriteTable& sprites() const { return sprites_; }
    // The strip of a sprite, or nullptr for an id outside the table (noSprite).
    SDL_Texture* strip(SpriteId sprite);
    SDL_Texture* star();
    ImageSize starSize() const { return starSize_; }
    // How many files have been decoded so far: each at most once.
    int decodes() const { return decodes_; }
    std::filesystem::path fileOf(SpriteId sprite) const;

private:
    TextureHandle decode(const std::filesystem::path& file);

    SDL_Renderer* renderer_;
    SpriteTable sprites_;
    std::filesystem::path folder_;
    std::vector<TextureHandle> strips_;
    TextureHandle star_;
    ImageSize starSize_;
    int decodes_ = 0;
};

}  // namespace engine
