#include "engine/sdl/draw_list_renderer.hpp"

#include "engine/sdl/display.hpp"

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

// Where a cell lands: its rectangle before rotation, and the rotation's centre
// in that rectangle. A mirrored axis runs from the far edge of the cell, so the
// pivot's distance to the destination's left (top) edge is measured from that edge.
struct Landing {
    SDL_FRect target;
    SDL_FPoint centre;
};

Landing landingOf(const Cell& cell, const Placement& at) {
    const double sx = std::abs(at.xscale), sy = std::abs(at.yscale);
    const double cx = (at.xscale < 0 ? cell.source.w - cell.pivotX : cell.pivotX) * sx;
    const double cy = (at.yscale < 0 ? cell.source.h - cell.pivotY : cell.pivotY) * sy;
    return {{static_cast<float>(at.x - cx), static_cast<float>(at.y - cy), static_cast<float>(cell.source.w * sx),
             static_cast<float>(cell.source.h * sy)},
            {static_cast<float>(cx), static_cast<float>(cy)}};
}

// The copy SDL is asked for, the draw's colour and alpha set on the texture;
// nothing for a draw that shows nothing.
std::optional<PreparedCopy> prepare(SDL_Texture* texture, const Cell& cell, const Placement& at, const Look& look) {
    const auto alpha = alphaByte(look.alpha);
    if (!alpha || at.xscale == 0 || at.yscale == 0) return std::nullopt;
    const Landing landing = landingOf(cell, at);
    const auto flip = static_cast<SDL_RendererFlip>((at.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (at.yscale < 0 ? SDL_FLIP_VERTICAL : 0));
    SDL_SetTextureColorMod(texture, static_cast<std::uint8_t>(look.colour & 0xFF),
                           static_cast<std::uint8_t>((look.colour >> 8) & 0xFF),
                           static_cast<std::uint8_t>((look.colour >> 16) & 0xFF));
    SDL_SetTextureAlphaMod(texture, *alpha);
    const bool straight = *alpha == 255 && look.colour == white && at.xscale == 1 && at.yscale == 1 && at.angle == 0;
    // SDL turns clockwise; the game's angles turn counter-clockwise on screen.
    return PreparedCopy{cell.source, landing.target, landing.centre, -at.angle, flip, straight};
}

// Rounding to pixels, and filtering, reach a little past a cell.
constexpr double extentMargin = 2;

// The box around the landed cell turned about its centre, in view units.
DrawExtent landedExtent(const Cell& cell, const Placement& at) {
    if (at.xscale == 0 || at.yscale == 0 || !std::isfinite(at.angle)) return {};
    const Landing l = landingOf(cell, at);
    const double px = l.target.x + l.centre.x, py = l.target.y + l.centre.y;
    const double turn = at.angle * M_PI / 180, c = std::cos(turn), s = std::sin(turn);
    Box box{px, py, px, py};
    for (const double dx : {-double(l.centre.x), double(l.target.w - l.centre.x)})
        for (const double dy : {-double(l.centre.y), double(l.target.h - l.centre.y)}) {
            const double x = px + dx * c + dy * s, y = py - dx * s + dy * c;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    return {{box.left - extentMargin, box.top - extentMargin, box.right + extentMargin, box.bottom + extentMargin},
            std::abs(at.xscale) != 1 || std::abs(at.yscale) != 1};
}

Box join(const Box& a, const Box& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

bool meets(const Box& a, const Box& b) {
    return !a.empty() && !b.empty() && a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool holds(const Box& outer, const Box& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

constexpr Box wholeView{0, 0, double(viewWidth), double(viewHeight)};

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

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, SpriteImages& images, Copying copying)
    : renderer_(renderer), images_(images), copying_(copying), turned_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DrawListRenderer::render(const DrawList& list) {
    const SDL_Color c = backgroundColour;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    for (const DrawCommand& command : list.commands())
        std::visit([this](const auto& each) { draw(each); }, command);
    turned_.endFrame();
}

// Clearing ignores the clip rectangle, so the area is filled instead; draws that
// cannot reach it are left out, for the software renderer turns every image it
// copies before clipping it.
void DrawListRenderer::render(const DrawList& list, const Box& changed) {
    const Box area = redrawnArea(list, changed);
    const SDL_Rect clip{static_cast<int>(std::floor(area.left)), static_cast<int>(std::floor(area.top)),
                        static_cast<int>(std::ceil(area.right) - std::floor(area.left)),
                        static_cast<int>(std::ceil(area.bottom) - std::floor(area.top))};
    SDL_RenderSetClipRect(renderer_, &clip);
    const SDL_Color c = backgroundColour;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // The colour is opaque, so blending it gives the same pixels as writing it,
    // at many times the cost.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : list.commands())
        if (meets(extentOf(command).box, area)) std::visit([this](const auto& each) { draw(each); }, command);
    SDL_RenderSetClipRect(renderer_, nullptr);
    turned_.endFrame();
}

// The changed area grown until no scaled draw crosses its edge, so that every
// scaled draw in it is drawn whole, as a full render draws it.
Box DrawListRenderer::redrawnArea(const DrawList& list, const Box& changed) const {
    Box area = changed;
    for (bool grew = true; grew;) {
        grew = false;
        for (const DrawCommand& command : list.commands()) {
            const DrawExtent e = extentOf(command);
            if (!e.scaled || !meets(e.box, area) || holds(area, e.box)) continue;
            area = join(area, e.box);
            grew = true;
        }
    }
    return {std::max(area.left, 0.0), std::max(area.top, 0.0), std::min(area.right, wholeView.right),
            std::min(area.bottom, wholeView.bottom)};
}

std::optional<Box> DrawListRenderer::changedArea(const DrawList& before, const DrawList& after) const {
    const auto& old = before.commands();
    const auto& now = after.commands();
    Box changed;
    if (old.size() == now.size()) {
        for (std::size_t n = 0; n < now.size(); ++n)
            if (!(old[n] == now[n])) changed = join(changed, join(extentOf(old[n]).box, extentOf(now[n]).box));
    } else {
        // Outside the draws between the lists' common start and common end, every
        // pixel is made by the same draws in the same order.
        const std::size_t shorter = std::min(old.size(), now.size());
        std::size_t start = 0, end = 0;
        while (start < shorter && old[start] == now[start]) ++start;
        while (end < shorter - start && old[old.size() - 1 - end] == now[now.size() - 1 - end]) ++end;
        for (std::size_t n = start; n < old.size() - end; ++n) changed = join(changed, extentOf(old[n]).box);
        for (std::size_t n = start; n < now.size() - end; ++n) changed = join(changed, extentOf(now[n]).box);
    }
    if (changed.empty()) return std::nullopt;
    return changed;
}

DrawExtent DrawListRenderer::extentOf(const DrawCommand& command) const {
    return std::visit([this](const auto& each) { return extent(each); }, command);
}

DrawExtent DrawListRenderer::extent(const SpriteDraw& d) const {
    if (d.sprite < 0 || d.sprite >= images_.sprites().size()) return {};
    const SpriteInfo& info = images_.sprites()[d.sprite];
    return landedExtent({imageCell(info, d.image), double(info.originX), double(info.originY)},
                        {d.x, d.y, d.xscale, d.yscale, d.angle});
}

DrawExtent DrawListRenderer::extent(const SpritePartDraw& d) const {
    if (d.sprite < 0 || d.sprite >= images_.sprites().size()) return {};
    const auto cell = partCell(images_.sprites()[d.sprite], d.image, d);
    return cell ? landedExtent(*cell, {d.x, d.y, d.xscale, d.yscale, d.angle}) : DrawExtent{};
}

DrawExtent DrawListRenderer::extent(const ParticleDraw& d) const {
    const ImageSize star = images_.starSize();
    return landedExtent({{0, 0, star.width, star.height}, star.width / 2.0, star.height / 2.0},
                        {d.x, d.y, d.size, d.size, d.angle});
}

void DrawListRenderer::draw(const SpriteDraw& d) {
    SDL_Texture* strip = images_.strip(d.sprite);
    if (!strip) return;
    const SpriteInfo& info = images_.sprites()[d.sprite];
    const auto c = prepare(strip, {imageCell(info, d.image), double(info.originX), double(info.originY)},
                           {d.x, d.y, d.xscale, d.yscale, d.angle}, {d.colour, d.alpha});
    if (c) copy(strip, *c, images_.opaque(d.sprite));
}

// The game tints parts only with four equal corners, so the first stands for all.
void DrawListRenderer::draw(const SpritePartDraw& d) {
    SDL_Texture* strip = images_.strip(d.sprite);
    if (!strip) return;
    const auto cell = partCell(images_.sprites()[d.sprite], d.image, d);
    if (!cell) return;
    const auto c = prepare(strip, *cell, {d.x, d.y, d.xscale, d.yscale, d.angle}, {d.corners[0], d.alpha});
    if (c) copy(strip, *c, images_.opaque(d.sprite));
}

// The star is the runtime's only particle shape.
void DrawListRenderer::draw(const ParticleDraw& d) {
    SDL_Texture* star = images_.star();
    int width = 0, height = 0;
    SDL_QueryTexture(star, nullptr, nullptr, &width, &height);
    const auto c = prepare(star, {{0, 0, width, height}, width / 2.0, height / 2.0},
                           {d.x, d.y, d.size, d.size, d.angle}, {d.colour, d.alpha});
    if (c) copy(star, *c, false);
}

// Opaque pixels blended at full alpha are the texture's own: copied, not blended.
void DrawListRenderer::copy(SDL_Texture* texture, const PreparedCopy& c, bool opaque) {
    if (copying_ == Copying::AsSdlDoes) {
        SDL_RenderCopyExF(renderer_, texture, &c.source, &c.target, c.angle, &c.centre, c.flip);
        return;
    }
    if (opaque && c.straight) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    turned_.copy(texture, c.source, c.target, c.angle, c.centre, c.flip);
    if (opaque && c.straight) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
