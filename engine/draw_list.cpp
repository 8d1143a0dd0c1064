/*
 * Draws nothing itself: each call is packed with its arguments into one command and appended to
 * commands_, which therefore keeps the order of the calls.
 */
#include "engine/draw_list.hpp"

namespace engine {

void DrawList::drawSprite(SpriteId sprite, int image, double x, double y, double xscale,
                          double yscale, double angle, Rgb colour, double alpha) {
    commands_.emplace_back(SpriteDraw{sprite, image, x, y, xscale, yscale, angle, colour, alpha});
}

void DrawList::drawSpritePart(SpriteId sprite, int image, double left, double top, double width,
                              double height, double x, double y, double xscale, double yscale,
                              double angle, std::array<Rgb, 4> corners, double alpha) {
    // The values are matched by position, and most are doubles, so two of them swapped here would
    // still compile and only show as a misplaced image.
    commands_.emplace_back(SpritePartDraw{sprite, image, left, top, width, height, x, y, xscale,
                                          yscale, angle, corners, alpha});
}

void DrawList::drawParticle(ParticleShape shape, double x, double y, double size, double angle,
                            Rgb colour, double alpha) {
    commands_.emplace_back(ParticleDraw{shape, x, y, size, angle, colour, alpha});
}

}  // namespace engine
