#pragma once
#include <variant>
#include <vector>

#include "engine/canvas.hpp"

namespace engine {

struct SpriteDraw {
    SpriteId sprite;
    int image;
    double x, y, xscale, yscale, angle;
    Rgb colour;
    double alpha;
    bool operator==(const SpriteDraw&) const = default;
};

struct SpritePartDraw {
    SpriteId sprite;
    int image;
    double left, top, width, height;
    double x, y, xscale, yscale, angle;
    std::array<Rgb, 4> corners;
    double alpha;
    bool operator==(const SpritePartDraw&) const = default;
};

struct ParticleDraw {
    ParticleShape shape;
    double x, y, size, angle;
    Rgb colour;
    double alpha;
    bool operator==(const ParticleDraw&) const = default;
};

using DrawCommand = std::variant<SpriteDraw, SpritePartDraw, ParticleDraw>;

// A canvas that keeps what was drawn, in order. The runtime draws each frame into
// one; a renderer turns it into pixels, and tests read it back.
class DrawList final : public Canvas {
public:
    void drawSprite(SpriteId sprite, int image, double x, double y, double xscale, double yscale,
                    double angle, Rgb colour, double alpha) override;
    void drawSpritePart(SpriteId sprite, int image, double left, double top, double width,
                        double height, double x, double y, double xscale, double yscale,
                        double angle, std::array<Rgb, 4> corners, double alpha) override;
    void drawParticle(ParticleShape shape, double x, double y, double size, double angle,
                      Rgb colour, double alpha) override;

    const std::vector<DrawCommand>& commands() const { return commands_; }
    void clear() { commands_.clear(); }
    // The same draws in the same order: the same picture, so a screen showing one
    // need not show the other.
    bool operator==(const DrawList& other) const { return commands_ == other.commands_; }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
