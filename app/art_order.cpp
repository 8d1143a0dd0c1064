#include "app/art_order.hpp"

#include "common/sprites.hpp"

namespace game::app {

const engine::ArtOrder& artOrder() {
    static const engine::ArtOrder order{
        {bg_start, spr_play},
        {// the level select, both pages
         spr_level, spr_next, spr_turn, spr_chooselevel, spr_starlevel, spr_level2,
         // the play room: backdrop, HUD, board, units and their vanishing
         bg_play, spr_scorebar, spr_uibar, spr_levelfont, spr_levelnumber, spr_scorenight, spr_scoreday,
         spr_buttompuse, spr_tile, spr_green, spr_orange, spr_yellow, spr_purple, spr_blue, spr_red, spr_fire,
         spr_select, spr_select2, spr_green_vanish, spr_orange_vanish, spr_yellow_vanish, spr_purple_vanish,
         spr_blue_vanish, spr_red_vanish, spr_fire_vanish,
         // the blasts' effects
         thunderbolt_sprite, thunderbolt_sprite_002, thunderbolt_sprite_003, spr_bomb, engine::particleStar,
         // the pause and results overlay
         background1, spr_scoreboard, spr_star1, spr_star2, spr_star3, spr_scorebig, spr_buttomplay, spr_exit1,
         spr_exit2, spr_restart},
        bg_play};
    return order;
}

}  // namespace game::app
