#include "engine/sdl/turned_copies.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

constexpr std::uint64_t keptFrames = 8;
// Making a kept copy costs a little more than SDL's own copy, and a burst of stars
// meets dozens at once: the rest wait for the frames after.
constexpr int mostMadeInAFrame = 16;
// A particle's star is a few dozen pixels; a bolt or a cap would take far more
// memory kept than its turning takes time.
constexpr int largestKept = 128;  // the most that the width and height of a copy add up to
// SDL rounds where a turned image lands by a pixel or so.
constexpr int margin = 2;

// As SDL decides: a copy neither mirrored nor turned is blended straight.
bool turned(double angle, SDL_RendererFlip flip) {
    return flip != SDL_FLIP_NONE || static_cast<int>(angle / 360) != angle / 360;
}

// SDL scales or cuts the cell first, unblended, when it is not its whole texture at its own size.
bool scaledOrCut(SDL_Texture* texture, const SDL_Rect& cell, int width, int height) {
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    return cell.x != 0 || cell.y != 0 || cell.w != textureWidth || cell.h != textureHeight || cell.w != width ||
           cell.h != height;
}

// The box the copy's rectangle covers turned about its centre, either way round,
// from the copy's target corner.
SDL_Rect turnedBox(int width, int height, const SDL_FPoint& centre, double angle) {
    const double turn = angle * M_PI / 180, c = std::cos(turn), s = std::abs(std::sin(turn));
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const double dx : {-double(centre.x), width - double(centre.x)})
        for (const double dy : {-double(centre.y), height - double(centre.y)})
            for (const double sign : {-1.0, 1.0}) {
                const double x = dx * c - sign * dy * s, y = sign * dx * s + dy * c;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    const int x = static_cast<int>(std::floor(centre.x + left)) - margin;
    const int y = static_cast<int>(std::floor(centre.y + top)) - margin;
    return {x, y, static_cast<int>(std::ceil(centre.x + right)) + margin - x,
            static_cast<int>(std::ceil(centre.y + bottom)) + margin - y};
}

// What the copies change of the renderer's and the texture's state, put back after.
class KeptState {
public:
    KeptState(SDL_Renderer* renderer, SDL_Texture* texture) : renderer_(renderer), texture_(texture) {
        target_ = SDL_GetRenderTarget(renderer);
        SDL_RenderGetClipRect(renderer, &clip_);
        clipped_ = SDL_RenderIsClipEnabled(renderer);
        SDL_GetRenderDrawColor(renderer, &draw_.r, &draw_.g, &draw_.b, &draw_.a);
        SDL_GetTextureBlendMode(texture, &blend_);
        SDL_GetTextureAlphaMod(texture, &mod_.a);
        SDL_GetTextureColorMod(texture, &mod_.r, &mod_.g, &mod_.b);
    }
    ~KeptState() {
        SDL_SetTextureBlendMode(texture_, blend_);
        SDL_SetTextureAlphaMod(texture_, mod_.a);
        SDL_SetTextureColorMod(texture_, mod_.r, mod_.g, mod_.b);
        SDL_SetRenderTarget(renderer_, target_);
        SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
        SDL_SetRenderDrawColor(renderer_, draw_.r, draw_.g, draw_.b, draw_.a);
    }
    KeptState(const KeptState&) = delete;
    KeptState& operator=(const KeptState&) = delete;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    SDL_Texture* target_;
    SDL_Rect clip_{};
    bool clipped_;
    SDL_Color draw_{}, mod_{};
    SDL_BlendMode blend_{};
};

}  // namespace

std::size_t TurnedCopies::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>{}(k.texture);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    for (const int v : {k.cellX, k.cellY, k.cellW, k.cellH, k.width, k.height, k.flip}) mix(std::hash<int>{}(v));
    mix(std::hash<float>{}(k.centreX));
    mix(std::hash<float>{}(k.centreY));
    mix(std::hash<double>{}(k.angle));
    return h;
}

void TurnedCopies::copy(SDL_Texture* texture, const SDL_Rect& cell, const SDL_FRect& target, double angle,
                        const SDL_FPoint& centre, SDL_RendererFlip flip) {
    // SDL places a copy by its target's whole pixels.
    const int width = static_cast<int>(target.w), height = static_cast<int>(target.h);
    if (!turned(angle, flip) || width + height > largestKept || !scaledOrCut(texture, cell, width, height)) {
        SDL_RenderCopyExF(renderer_, texture, &cell, &target, angle, &centre, flip);
        return;
    }
    const Key key{texture, cell.x, cell.y, cell.w, cell.h, width, height, centre.x, centre.y, angle, flip};
    Turned& kept = copies_[key];
    const bool metBefore = kept.lastFrame != 0;
    kept.lastFrame = frame_;
    const bool makes = !kept.image && metBefore && madeThisFrame_ < mostMadeInAFrame;
    if (!kept.image && !(makes && make(kept, texture, cell, target, angle, centre, flip))) {
        SDL_RenderCopyExF(renderer_, texture, &cell, &target, angle, &centre, flip);
        return;
    }
    SDL_Color mod;
    SDL_GetTextureAlphaMod(texture, &mod.a);
    SDL_GetTextureColorMod(texture, &mod.r, &mod.g, &mod.b);
    SDL_SetTextureAlphaMod(kept.image.get(), mod.a);
    SDL_SetTextureColorMod(kept.image.get(), mod.r, mod.g, mod.b);
    int imageWidth = 0, imageHeight = 0;
    SDL_QueryTexture(kept.image.get(), nullptr, nullptr, &imageWidth, &imageHeight);
    const SDL_Rect at{static_cast<int>(target.x) - kept.originX, static_cast<int>(target.y) - kept.originY,
                      imageWidth, imageHeight};
    SDL_RenderCopy(renderer_, kept.image.get(), nullptr, &at);
}

// The copy turned by SDL, unblended, onto clear pixels: what SDL blends in its place.
bool TurnedCopies::make(Turned& kept, SDL_Texture* texture, const SDL_Rect& cell, const SDL_FRect& target,
                        double angle, const SDL_FPoint& centre, SDL_RendererFlip flip) {
    const SDL_Rect box = turnedBox(static_cast<int>(target.w), static_cast<int>(target.h), centre, angle);
    TextureHandle image{
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.w, box.h)};
    if (!image) return false;
    const KeptState state(renderer_, texture);
    if (SDL_SetRenderTarget(renderer_, image.get()) != 0) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    const SDL_FRect at{float(-box.x), float(-box.y), target.w, target.h};
    if (SDL_RenderCopyExF(renderer_, texture, &cell, &at, angle, &centre, flip) != 0) return false;
    SDL_SetTextureBlendMode(image.get(), SDL_BLENDMODE_BLEND);
    kept = {std::move(image), -box.x, -box.y, kept.lastFrame};
    ++madeThisFrame_;
    return true;
}

void TurnedCopies::endFrame() {
    std::erase_if(copies_, [this](const auto& each) { return each.second.lastFrame + keptFrames < frame_; });
    ++frame_;
    madeThisFrame_ = 0;
}

}  // namespace engine
