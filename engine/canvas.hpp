#pragma once
#include <array>
#include <cstdint>

#include "engine/sprite_table.hpp"

namespace engine {

// Colours are 0xBBGGRR, as the game writes them: 16777215 is white, which
// leaves an image's own colours unchanged.
using Rgb = std::uint32_t;
inline constexpr Rgb white = 0xFFFFFF;

enum class ParticleShape { Star };

// Where a frame is drawn. Angles are degrees counter-clockwise as seen on the
// screen (y grows downward); a negative scale mirrors the image on that axis.
class Canvas {
public:
    virtual ~Canvas() = default;

    // An image of a sprite with its origin on (x, y), scaled and rotated about the origin.
    virtual void drawSprite(SpriteId sprite, int image, double x, double y, double xscale,
                            double yscale, double angle, Rgb colour, double alpha) = 0;

    // A rectangle of an image (image pixels from its top-left corner) with the
    // rectangle's top-left corner on (x, y), scaled and rotated about that corner.
    virtual void drawSpritePart(SpriteId sprite, int image, double left, double top, double width,
                                double height, double x, double y, double xscale, double yscale,
                                double angle, std::array<Rgb, 4> corners, double alpha) = 0;

    // A particle of the runtime's own shapes, centred on (x, y); size 1 is the shape's natural size.
    virtual void drawParticle(ParticleShape shape, double x, double y, double size, double angle,
                              Rgb colour, double alpha) = 0;
};

}  // namespace engine
