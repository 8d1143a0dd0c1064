#include "engine/sdl/sprite_images.hpp"

#include <stdexcept>
#include <string>

#include "engine/sdl/png_file.hpp"
#include "engine/sdl/sdl_failure.hpp"

namespace engine {
namespace {

void checkSize(const SDL_Surface& image, const std::filesystem::path& file, int width, int height) {
    if (image.w == width && image.h == height) return;
    throw std::runtime_error("image " + file.string() + " is " + std::to_string(image.w) + "x" +
                             std::to_string(image.h) + ", expected " + std::to_string(width) +
                             "x" + std::to_string(height));
}

TextureHandle makeTexture(SDL_Renderer* renderer, SDL_Surface& image,
                          const std::filesystem::path& file) {
    TextureHandle texture{SDL_CreateTextureFromSurface(renderer, &image)};
    if (!texture) throwSdlFailure("cannot make a texture of " + file.string());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // The view is scaled to fit the window, so smooth filtering keeps the art legible.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

SpriteImages::SpriteImages(SDL_Renderer* renderer, const SpriteTable& sprites,
                           const std::filesystem::path& folder)
    : sprites_(sprites) {
    strips_.reserve(static_cast<size_t>(sprites.size()));
    for (SpriteId id = 0; id < sprites.size(); ++id) {
        const SpriteInfo& info = sprites[id];
        const auto file = folder / (std::string(info.name) + ".png");
        SurfaceHandle image = readPngFile(file);
        checkSize(*image, file, info.imageCount * info.width, info.height);
        strips_.push_back(makeTexture(renderer, *image, file));
    }
    const auto starFile = folder / starFileName;
    star_ = makeTexture(renderer, *readPngFile(starFile), starFile);
}

SDL_Texture* SpriteImages::strip(SpriteId sprite) const {
    if (sprite < 0 || sprite >= sprites_.size()) return nullptr;
    return strips_[static_cast<size_t>(sprite)].get();
}

}  // namespace engine
