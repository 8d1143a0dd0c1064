/*
 * Checks the header of each art file up front, then turns files into textures, decoding on the
 * caller's thread or through a background decoder. One file index, a sprite's id or the number of
 * strips for the star, ties together the textures, the opaque flags and the decoding plan. A draw
 * goes through textureFor() and spare time through makeReadyTextures(); both end in keep(), which
 * stores the result. Without an order the decoder is not used.
 */
#include "engine/sdl/sprite_images.hpp"

#include <stdexcept>
#include <string>

#include "engine/sdl/decoding_memory.hpp"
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

// Decoded images are opaque files in the view's format, or RGBA32, whose alpha
// is every fourth byte.
bool wholeOpaque(const SDL_Surface& image) {
    // Another format is taken as opaque without a look at its pixels.
    if (image.format->format != SDL_PIXELFORMAT_RGBA32) return true;
    for (int y = 0; y < image.h; ++y) {
        // Rows are stepped by pitch, which may exceed 4 * w. Within a row, pixel 2 has its alpha
        // at byte 11.
        const auto* row = static_cast<const Uint8*>(image.pixels) + y * image.pitch;
        for (int x = 0; x < image.w; ++x)
            if (row[4 * x + 3] != 255) return false;
    }
    return true;
}

}  // namespace

SpriteImages::SpriteImages(SDL_Renderer* renderer, const SpriteTable& sprites,
                           const std::filesystem::path& folder)
    : renderer_(renderer), sprites_(sprites), folder_(folder),
      strips_(static_cast<size_t>(sprites.size())), opaque_(fileCount(), false),
      positionInAhead_(fileCount(), fileCount()) {
    for (SpriteId id = 0; id < sprites.size(); ++id) {
        const SpriteInfo& info = sprites[id];
        // A sprite of 4 images, each 64 wide and 48 high, needs a file of 256x48.
        checkSize(checkPngFile(fileOf(id)), fileOf(id), info.imageCount * info.width, info.height);
    }
    starSize_ = checkPngFile(folder_ / starFileName);
}

SpriteImages::SpriteImages(SDL_Renderer* renderer, const SpriteTable& sprites,
                           const std::filesystem::path& folder, const ArtOrder& order)
    : SpriteImages(renderer, sprites, folder) {
    // The delegated constructor has checked every header by now, so a wrong file throws before any
    // decoding.
    ordered_ = true;
    wholeBefore_ = order.wholeBefore;
    // An order may hold only table ids and particleStar: another negative id would wrap to a huge
    // index.
    const auto indexOf = [this](SpriteId id) { return id == particleStar ? starIndex() : static_cast<size_t>(id); };
    for (const SpriteId id : order.atOnce) atOnceFiles_.push_back(indexOf(id));
    std::vector<std::size_t> ahead;
    for (const SpriteId id : order.ahead) ahead.push_back(indexOf(id));
    planDecoding(std::move(ahead));
    for (const std::size_t index : atOnceFiles_) {
        ++decodesHere_;
        keep(index, readPngFile(fileAt(index)));
    }
}

SDL_Texture* SpriteImages::strip(SpriteId sprite) {
    if (sprite < 0 || sprite >= sprites_.size()) return nullptr;
    // Set only after the wait returns, whole_ stays false if the wait throws.
    if (sprite == wholeBefore_ && !whole_ && ordered_) {
        decoder().waitForAll();
        whole_ = true;
    }
    return textureFor(static_cast<size_t>(sprite));
}

SDL_Texture* SpriteImages::star() { return textureFor(starIndex()); }

bool SpriteImages::opaque(SpriteId sprite) const {
    // False also until keep() has run for the strip, so ask after strip().
    return sprite >= 0 && sprite < sprites_.size() && opaque_[static_cast<size_t>(sprite)];
}

std::filesystem::path SpriteImages::fileOf(SpriteId sprite) const {
    return folder_ / (std::string(sprites_[sprite].name) + ".png");
}

void SpriteImages::makeReadyTextures(std::chrono::steady_clock::time_point until) {
    if (!ordered_ || emptied_) return;
    // The clock is read before each texture, so the last one may end past the deadline.
    while (std::chrono::steady_clock::now() < until) {
        auto ready = decoder().takeReady();
        if (!ready) break;
        // The decoder names a file by its position in aheadFiles_, not by its file index.
        keep(aheadFiles_[ready->first], std::move(ready->second));
    }
    if (!decoder().emptied()) return;
    emptied_ = true;
    reuseLargeBlocks();
}

void SpriteImages::makeAllTextures() {
    if (!ordered_) return;
    decoder().waitForAll();
    // With no deadline the loop stops only when nothing is ready, hence the wait before it.
    makeReadyTextures(std::chrono::steady_clock::time_point::max());
}

void SpriteImages::remakeTextures() {
    for (TextureHandle& strip : strips_) strip.reset();
    star_.reset();
    // Without an order nothing is planned: each file is read again at its next draw.
    if (!ordered_) return;
    // The count goes with the decoder, so it is added up before the reset.
    if (decoder_) decodesBefore_ += decoder_->decodes();
    decoder_.reset();  // before the next one, so only one worker runs
    emptied_ = false;
    std::vector<std::size_t> all = atOnceFiles_;
    all.insert(all.end(), aheadFiles_.begin(), aheadFiles_.end());
    planDecoding(std::move(all));
}

int SpriteImages::decodes() const {
    return decodesHere_ + decodesBefore_ + (decoder_ ? decoder_->decodes() : 0);
}

std::filesystem::path SpriteImages::fileAt(std::size_t index) const {
    return index == starIndex() ? folder_ / starFileName : fileOf(static_cast<SpriteId>(index));
}

TextureHandle& SpriteImages::textureAt(std::size_t index) {
    return index == starIndex() ? star_ : strips_[index];
}

SDL_Texture* SpriteImages::textureFor(std::size_t index) {
    // A reference to the slot that keep() fills, so the return below sees the new texture.
    TextureHandle& texture = textureAt(index);
    if (texture) return texture.get();
    const std::size_t position = positionInAhead_[index];
    SurfaceHandle image;
    // A file outside the plan has position fileCount(), which fails this test and is read here.
    if (ordered_ && position < aheadFiles_.size()) {
        image = decoder().take(position);
    } else {
        ++decodesHere_;
        image = readPngFile(fileAt(index));
    }
    keep(index, std::move(image));
    ++madeWhileDrawing_;
    return texture.get();
}

void SpriteImages::keep(std::size_t index, SurfaceHandle image) {
    // If this throws, the slot and its opaque flag stay as they were.
    textureAt(index) = makeTexture(renderer_, *image, fileAt(index));
    opaque_[index] = wholeOpaque(*image);
}

void SpriteImages::planDecoding(std::vector<std::size_t> files) {
    returnLargeBlocksWhenFreed();
    aheadFiles_ = std::move(files);
    positionInAhead_.assign(fileCount(), fileCount());
    // With 3 sprites there are 4 files; a plan of {2, 0} gives positions {1, 4, 0, 4}, where 4
    // means not ahead.
    for (std::size_t n = 0; n < aheadFiles_.size(); ++n) positionInAhead_[aheadFiles_[n]] = n;
}

// Started when first needed: after the first picture, which it would only slow.
ArtDecoder& SpriteImages::decoder() {
    if (!decoder_) {
        std::vector<std::filesystem::path> paths;
        // Paths keep the order of aheadFiles_, so positions mean the same file on both sides.
        for (const std::size_t index : aheadFiles_) paths.push_back(fileAt(index));
        decoder_ = std::make_unique<ArtDecoder>(std::move(paths));
    }
    return *decoder_;
}

}  // namespace engine
