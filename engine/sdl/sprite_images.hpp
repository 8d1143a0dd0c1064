#pragma once
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/sdl/art_decoder.hpp"
#include "engine/sdl/png_file.hpp"
#include "engine/sdl/sdl_handles.hpp"
#include "engine/sprite_table.hpp"

namespace engine {

// Names the particle star in an ArtOrder, where sprites are named by id.
inline constexpr SpriteId particleStar = -2;

// When a window's art is decoded: `atOnce` before the first picture, then the
// rest ahead of need on a worker, in the order of `ahead` (the rooms in the order
// they are reached). Sprites named in neither are decoded when first drawn.
// A frame that draws `wholeBefore` waits, the first time, until every file of
// the order is decoded, and fails if one cannot be: a file that cannot be
// decoded then ends the game before that sprite is ever shown, never after.
struct ArtOrder {
    std::vector<SpriteId> atOnce;
    std::vector<SpriteId> ahead;
    SpriteId wholeBefore = noSprite;
};

// The art of every sprite as textures of one renderer. Each sprite is the file
// <name>.png in the art folder, its images side by side in one row (imageCount
// times width wide, height high); the particle star is starFileName.
//
// Every file is checked when the images are made: a missing one, or one whose
// header is not a PNG of the size the table says, throws std::runtime_error
// naming the file. Made without an order, a file is decoded and uploaded only
// when it is first drawn, so a run that draws nothing decodes nothing. Made with
// an ArtOrder, the files are decoded as it says (the worker starts with the
// first call that needs it, so it takes nothing from the first picture) and
// their textures made by makeReadyTextures(), which the owner calls where no
// frame waits for it; a draw that needs a texture not made yet makes it then,
// waiting for the decode of that one file only. Decoded pixels are freed once their texture stands. A file that
// passes the check and then fails to decode throws, naming it, where its texture
// is made or where the order's wholeBefore is first drawn.
//
// Threading: see ArtDecoder. Every member is called from the renderer's thread.
class SpriteImages {
public:
    static constexpr const char* starFileName = "pt_star.png";

    SpriteImages(SDL_Renderer* renderer, const SpriteTable& sprites,
                 const std::filesystem::path& folder);
    SpriteImages(SDL_Renderer* renderer, const SpriteTable& sprites,
                 const std::filesystem::path& folder, const ArtOrder& order);

    const SpriteTable& sprites() const { return sprites_; }
    // The strip of a sprite, or nullptr for an id outside the table (noSprite).
    SDL_Texture* strip(SpriteId sprite);
    SDL_Texture* star();
    ImageSize starSize() const { return starSize_; }
    // Whether every pixel of the sprite's strip is opaque, once its texture is made.
    bool opaque(SpriteId sprite) const;
    std::filesystem::path fileOf(SpriteId sprite) const;

    // Makes the textures of the files decoded ahead, in the order's order, until
    // the next is not decoded yet or the time is past `until`.
    void makeReadyTextures(std::chrono::steady_clock::time_point until);
    // Waits for every file of the order and makes all their textures.
    void makeAllTextures();
    // Every texture is gone (the renderer lost them): they are made again from
    // the files, ahead as before.
    void remakeTextures();

    // How many files have been decoded so far, each at most once until remade.
    int decodes() const;
    // How many textures a draw had to make itself, not having been made ahead.
    int madeWhileDrawing() const { return madeWhileDrawing_; }

private:
    std::size_t fileCount() const { return strips_.size() + 1; }
    std::size_t starIndex() const { return strips_.size(); }
    std::filesystem::path fileAt(std::size_t index) const;
    TextureHandle& textureAt(std::size_t index);
    SDL_Texture* textureFor(std::size_t index);
    void keep(std::size_t index, SurfaceHandle image);
    void planDecoding(std::vector<std::size_t> files);
    ArtDecoder& decoder();

    SDL_Renderer* renderer_;
    SpriteTable sprites_;
    std::filesystem::path folder_;
    std::vector<TextureHandle> strips_;
    TextureHandle star_;
    ImageSize starSize_;
    std::vector<bool> opaque_;  // per file
    // Files by index: the sprites' by id, then the star's.
    std::vector<std::size_t> atOnceFiles_;
    std::vector<std::size_t> aheadFiles_;       // the decoder's, in its order
    std::vector<std::size_t> positionInAhead_;  // per file; fileCount() when not ahead
    bool ordered_ = false;
    std::unique_ptr<ArtDecoder> decoder_;  // once the first call needs it
    bool emptied_ = false;                 // every file of the decoder taken
    SpriteId wholeBefore_ = noSprite;
    bool whole_ = false;
    int decodesHere_ = 0;
    int decodesBefore_ = 0;  // by decoders that remakeTextures() replaced
    int madeWhileDrawing_ = 0;
};

}  // namespace engine
