#include "engine/sdl/sprite_images.hpp"

#include <stdexcept>
#include <string>

#include "engine/sdl/png_file.hpp"
#include "engine/sdl/sdl_failure.hpp"

namespace engine {
namespace {

void checkSize(const ImageSize& size, const std::filesystem::path& file, int width, int height) {
    if (size.width == width && size.height == height) return;
    throw std::runtime_error("image " + file.string() + " is " + std::to_string(size.width) + "x" +
                             std::to_string(size.height) + ", expected " + std::to_string(width) +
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
    : renderer_(renderer), sprites_(sprites), folder_(folder),
      strips_(static_cast<size_t>(sprites.size())) {
    for (SpriteId id = 0; id < sprites.size(); ++id) {
        const SpriteInfo& info = sprites[id];
        checkSize(checkPngFile(fileOf(id)), fileOf(id), info.imageCount * info.width, info.height);
    }
    starSize_ = checkPngFile(folder_ / starFileName);
}

SDL_Texture* SpriteImages::strip(SpriteId sprite) {
    if (sprite < 0 || sprite >= sprites_.size()) return nullptr;
    TextureHandle& strip = strips_[static_cast<size_t>(sprite)];
    if (!strip) strip = decode(fileOf(sprite));
    return strip.get();
}

SDL_Texture* SpriteImages::star() {
    if (!star_) star_ = decode(folder_ / starFileName);
    return star_.get();
}

std::filesystem::path SpriteImages::fileOf(SpriteId sprite) const {
    return folder_ / (std::string(sprites_[sprite].name) + ".png");
}

TextureHandle SpriteImages::decode(const std::filesystem::path& file) {
    ++decodes_;
    const SurfaceHandle image = readPngFile(file);
    return makeTexture(renderer_, *image, file);
}

}  // namespace engine
