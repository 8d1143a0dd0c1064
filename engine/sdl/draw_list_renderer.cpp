#include "engine/sdl/draw_list_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {
namespace {

// A rectangle of a texture and the point of it, in its own pixels, that lands
// on (x, y) and that scaling, mirroring and rotation keep in place.
struct Cell {
    SDL_Rect source;
    double pivotX, pivotY;
};

struct Placement {
    double x, y, xscale, yscale, angle;
};

struct Look {
    Rgb colour;
    double alpha;
};

// Nothing for an alpha that shows nothing, NaN included.
std::optional<std::uint8_t> alphaByte(double alpha) {
    if (!(alpha > 0)) return std::nullopt;
    const auto byte = static_cast<std::uint8_t>(std::lround(std::min(alpha, 1.0) * 255));
    if (byte == 0) return std::nullopt;
    return byte;
}

// A mirrored axis runs from the far edge of the cell, so the pivot's distance
// to the destination's left (top) edge is measured from that edge.
void copy(SDL_Renderer* renderer, SDL_Texture* texture, const Cell& cell, const Placement& at,
          const Look& look) {
    const auto alpha = alphaByte(look.alpha);
    if (!alpha || at.xscale == 0 || at.yscale == 0) return;
    const double sx = std::abs(at.xscale), sy = std::abs(at.yscale);
    const double cx = (at.xscale < 0 ? cell.source.w - cell.pivotX : cell.pivotX) * sx;
    const double cy = (at.yscale < 0 ? cell.source.h - cell.pivotY : cell.pivotY) * sy;
    const SDL_FRect target{static_cast<float>(at.x - cx), static_cast<float>(at.y - cy),
                           static_cast<float>(cell.source.w * sx),
                           static_cast<float>(cell.source.h * sy)};
    const SDL_FPoint centre{static_cast<float>(cx), static_cast<float>(cy)};
    const int flip =
        (at.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (at.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, static_cast<std::uint8_t>(look.colour & 0xFF),
                           static_cast<std::uint8_t>((look.colour >> 8) & 0xFF),
                           static_cast<std::uint8_t>((look.colour >> 16) & 0xFF));
    SDL_SetTextureAlphaMod(texture, *alpha);
    // SDL turns clockwise; the game's angles turn counter-clockwise on screen.
    SDL_RenderCopyExF(renderer, texture, &cell.source, &target, -at.angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

int wrapImage(int image, int imageCount) {
    const int count = std::max(imageCount, 1);
    return (image % count + count) % count;
}

SDL_Rect imageCell(const SpriteInfo& info, int image) {
    return {wrapImage(image, info.imageCount) * info.width, 0, info.width, info.height};
}

// The part of an image that a part rectangle covers, in strip pixels, with the
// rectangle's own top-left corner as the pivot; nothing when they do not
// overlap. Any numbers are safe: the cell never leaves the image.
std::optional<Cell> partCell(const SpriteInfo& info, int image, const SpritePartDraw& part) {
    if (!std::isfinite(part.left) || !std::isfinite(part.top) || !std::isfinite(part.width) ||
        !std::isfinite(part.height))
        return std::nullopt;
    const auto clipToImage = [](double from, double length, int size) {
        const double low = std::clamp(from, 0.0, static_cast<double>(size));
        const double high = std::clamp(from + length, 0.0, static_cast<double>(size));
        return std::pair{static_cast<int>(std::lround(low)), static_cast<int>(std::lround(high))};
    };
    const auto [left, right] = clipToImage(part.left, part.width, info.width);
    const auto [top, bottom] = clipToImage(part.top, part.height, info.height);
    if (right <= left || bottom <= top) return std::nullopt;
    const SDL_Rect cell = imageCell(info, image);
    return Cell{{cell.x + left, top, right - left, bottom - top}, part.left - left, part.top - top};
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, SpriteImages& images)
    : renderer_(renderer), images_(images) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DrawListRenderer::render(const DrawList& list) const {
    const SDL_Color c = backgroundColour;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    for (const DrawCommand& command : list.commands())
        std::visit([this](const auto& each) { draw(each); }, command);
}

void DrawListRenderer::draw(const SpriteDraw& d) const {
    SDL_Texture* strip = images_.strip(d.sprite);
    if (!strip) return;
    const SpriteInfo& info = images_.sprites()[d.sprite];
    copy(renderer_, strip, {imageCell(info, d.image), double(info.originX), double(info.originY)},
         {d.x, d.y, d.xscale, d.yscale, d.angle}, {d.colour, d.alpha});
}

// The game tints parts only with four equal corners, so the first stands for all.
void DrawListRenderer::draw(const SpritePartDraw& d) const {
    SDL_Texture* strip = images_.strip(d.sprite);
    if (!strip) return;
    const auto cell = partCell(images_.sprites()[d.sprite], d.image, d);
    if (!cell) return;
    copy(renderer_, strip, *cell, {d.x, d.y, d.xscale, d.yscale, d.angle},
         {d.corners[0], d.alpha});
}

// The star is the runtime's only particle shape.
void DrawListRenderer::draw(const ParticleDraw& d) const {
    SDL_Texture* star = images_.star();
    int width = 0, height = 0;
    SDL_QueryTexture(star, nullptr, nullptr, &width, &height);
    copy(renderer_, star, {{0, 0, width, height}, width / 2.0, height / 2.0},
         {d.x, d.y, d.size, d.size, d.angle}, {d.colour, d.alpha});
}

}  // namespace engine
