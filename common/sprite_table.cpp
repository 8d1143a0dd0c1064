#include <iterator>

#include "common/sprites.hpp"

namespace game {
namespace {

// A sprite whose touch and collision box is its whole image.
constexpr engine::SpriteInfo sprite(std::string_view name, int number, int imageCount, int width,
                                    int height, int originX, int originY) {
    return {name, number, imageCount, width, height, originX, originY,
            {0, 0, static_cast<double>(width), static_cast<double>(height)}};
}

constexpr engine::SpriteInfo unit(std::string_view name) {
    return sprite(name, -1, 1, 96, 96, 48, 48);
}

// A unit dissolves in 30 frames at 0.2 images a frame: six images.
constexpr engine::SpriteInfo vanish(std::string_view name, int number) {
    return sprite(name, number, 6, 96, 96, 48, 48);
}

// A full-screen picture, placed by its top-left corner.
constexpr engine::SpriteInfo screen(std::string_view name) {
    return sprite(name, -1, 1, 720, 1280, 0, 0);
}

// Indexed by Sprite. Sizes are in image pixels; the view is 720x1280.
constexpr engine::SpriteInfo everySprite[] = {
    unit("spr_green"), unit("spr_orange"), unit("spr_yellow"), unit("spr_purple"),
    unit("spr_blue"), unit("spr_red"), unit("spr_fire"),
    vanish("spr_green_vanish", 0), vanish("spr_orange_vanish", 2),
    vanish("spr_yellow_vanish", 4), vanish("spr_purple_vanish", 6),
    vanish("spr_blue_vanish", 10), vanish("spr_red_vanish", 8), vanish("spr_fire_vanish", 12),
    sprite("spr_unitmask", -1, 1, 90, 90, 45, 45),
    sprite("spr_tile", -1, 1, 100, 100, 50, 50),
    sprite("spr_select", -1, 6, 100, 100, 50, 50),
    sprite("spr_select2", -1, 1, 100, 100, 50, 50),
    // The bar's origin is its left end, so an x scale of 0..1 grows it rightward.
    sprite("spr_scorebar", -1, 1, 400, 28, 0, 14),
    // Drawn at (50, 140): the panel's strip starts there, the time box rises above it.
    sprite("spr_uibar", -1, 1, 560, 78, 0, 24),
    sprite("spr_levelfont", -1, 1, 150, 44, 75, 22),
    sprite("spr_levelnumber", -1, 10, 40, 52, 20, 26),
    sprite("spr_scorenight", -1, 10, 40, 52, 20, 26),
    sprite("spr_scoreday", -1, 10, 36, 48, 18, 24),
    sprite("spr_scorebig", -1, 10, 80, 104, 40, 52),
    // The bolt runs rightward from the origin; segments are laid 450 px apart.
    sprite("thunderbolt_sprite", -1, 9, 460, 64, 5, 32),
    sprite("thunderbolt_sprite_002", -1, 4, 96, 96, 48, 48),
    sprite("thunderbolt_sprite_003", -1, 4, 96, 96, 48, 48),
    sprite("spr_bomb", -1, 8, 300, 300, 150, 150),
    sprite("spr_desvline", -1, 1, 40, 700, 20, 0),
    sprite("spr_deshline", -1, 1, 700, 40, 0, 20),
    sprite("spr_bomb9", -1, 1, 240, 240, 120, 120),
    screen("background1"),
    sprite("spr_scoreboard", -1, 1, 560, 520, 280, 260),
    sprite("spr_star1", -1, 1, 110, 110, 55, 55),
    sprite("spr_star2", -1, 1, 110, 110, 55, 55),
    sprite("spr_star3", -1, 1, 110, 110, 55, 55),
    sprite("spr_buttompuse", -1, 1, 84, 84, 42, 42),
    // The combined screen puts the next-level or retry button at y 610 and quit at
    // 640: the first two hang above their point and quit hangs below its own, so
    // thumb-sized buttons never overlap.
    sprite("spr_buttomplay", -1, 1, 300, 84, 150, 84),
    sprite("spr_exit2", -1, 1, 300, 84, 150, 0),
    sprite("spr_restart", -1, 2, 300, 84, 150, 84),
    sprite("spr_exit1", -1, 2, 90, 90, 45, 45),
    screen("spr_level"), screen("spr_level2"),
    sprite("spr_starlevel", -1, 3, 120, 40, 60, 20),
    sprite("spr_chooselevel", -1, 1, 120, 120, 60, 60),
    sprite("spr_next", -1, 1, 120, 90, 60, 45),
    sprite("spr_turn", -1, 1, 120, 90, 60, 45),
    sprite("spr_play", -1, 2, 360, 120, 180, 60),
    screen("bg_start"), screen("bg_play"),
};
static_assert(std::size(everySprite) == sprite_count, "one entry per Sprite, in its order");
// A bolt picks its segments among images 0, 1, 5, 6 and 8, and its last segment is a
// part of the same sprite; the art loader refuses a strip of any other image count.
static_assert(everySprite[thunderbolt_sprite].imageCount >= 9, "the lightning needs nine images");

}  // namespace

const engine::SpriteTable& spriteTable() {
    static const engine::SpriteTable table{everySprite};
    return table;
}

}  // namespace game
