#pragma once
#include "engine/sprite_table.hpp"

namespace game {

// Every sprite and background the game names, in the order of the sprite table.
// Where the game picks a sprite by number, the table gives that number.
enum Sprite : engine::SpriteId {
    // units at rest, kinds 1 to 7
    spr_green, spr_orange, spr_yellow, spr_purple, spr_blue, spr_red, spr_fire,
    // their vanish animations, picked by number: 0, 2, 4, 6, 10, 8, 12
    spr_green_vanish, spr_orange_vanish, spr_yellow_vanish, spr_purple_vanish,
    spr_blue_vanish, spr_red_vanish, spr_fire_vanish,
    spr_unitmask,  // the units' touch and collision box, whatever they show
    spr_tile, spr_select, spr_select2,
    // play HUD
    spr_scorebar, spr_uibar, spr_levelfont,
    spr_levelnumber, spr_scorenight, spr_scoreday, spr_scorebig,
    // lightning and bomb
    thunderbolt_sprite, thunderbolt_sprite_002, thunderbolt_sprite_003, spr_bomb,
    // the blasts' areas (never drawn)
    spr_desvline, spr_deshline, spr_bomb9,
    // pause and results overlay
    background1, spr_scoreboard, spr_star1, spr_star2, spr_star3,
    spr_buttompuse, spr_buttomplay, spr_exit2, spr_restart, spr_exit1,
    // level select
    spr_level, spr_level2, spr_starlevel, spr_chooselevel, spr_next, spr_turn,
    // start screen and room backdrops
    spr_play, bg_start, bg_play,
    sprite_count
};

const engine::SpriteTable& spriteTable();

}  // namespace game
