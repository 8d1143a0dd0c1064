/*
 * Maps a sprite id to the function that paints one frame of it. Sprites that differ only in a unit
 * kind, a number or a flag share a painter, with that value bound beforehand by a template
 * instance or a small lambda. What varies from frame to frame reaches the painter through its
 * Frame argument.
 */
#include "tools/artgen/sprite_painters.hpp"

#include "tools/artgen/painters.hpp"

namespace artgen {
namespace {

// Binds the kind at compile time, so each kind gets a function of its own with just the context
// and frame parameters that painterOf hands out.
template <game::Kind kind>
void unitPainter(cairo_t* cr, const Frame& frame) {
    paintUnit(cr, frame, kind);
}

// The same binding for the vanish animation: the kind is fixed here, while the frame still picks
// the step at run time.
template <game::Kind kind>
void vanishPainter(cairo_t* cr, const Frame& frame) {
    paintVanish(cr, frame, kind);
}

}  // namespace

// No default: the compiler names any sprite left without a painter.
Painter painterOf(game::Sprite sprite) {
    using namespace game;
    switch (sprite) {
        case spr_green: return unitPainter<kindGreen>;
        case spr_orange: return unitPainter<kindOrange>;
        case spr_yellow: return unitPainter<kindYellow>;
        case spr_purple: return unitPainter<kindPurple>;
        case spr_blue: return unitPainter<kindBlue>;
        case spr_red: return unitPainter<kindRed>;
        case spr_fire: return unitPainter<kindFire>;
        case spr_green_vanish: return vanishPainter<kindGreen>;
        case spr_orange_vanish: return vanishPainter<kindOrange>;
        case spr_yellow_vanish: return vanishPainter<kindYellow>;
        case spr_purple_vanish: return vanishPainter<kindPurple>;
        case spr_blue_vanish: return vanishPainter<kindBlue>;
        case spr_red_vanish: return vanishPainter<kindRed>;
        case spr_fire_vanish: return vanishPainter<kindFire>;
        // Four sprites return this painter (also spr_desvline, spr_deshline and spr_bomb9), so a
        // change to it shows in all of them, and only the frame can make them differ.
        case spr_unitmask: return paintAreaBox;
        case spr_tile: return paintTile;
        case spr_select: return paintSelect;
        case spr_select2: return paintSelect2;
        case spr_scorebar: return paintScoreBar;
        case spr_uibar: return paintUiBar;
        case spr_levelfont: return paintLevelCaption;
        case spr_levelnumber: return paintLevelDigit;
        case spr_scorenight: return paintScoreDigit;
        case spr_scoreday: return paintTimeDigit;
        case spr_scorebig: return paintBigDigit;
        case thunderbolt_sprite: return paintBolt;
        case thunderbolt_sprite_002: return paintBoltImpact;
        case thunderbolt_sprite_003: return paintBoltGlow;
        case spr_bomb: return paintBomb;
        case spr_desvline: return paintAreaBox;
        case spr_deshline: return paintAreaBox;
        case spr_bomb9: return paintAreaBox;
        case background1: return paintOverlayBackdrop;
        case spr_scoreboard: return paintScoreBoard;
        // The three star sprites differ only in the last argument: -12, 0 and 12. The lambdas
        // capture nothing, so there is no lifetime to look after.
        case spr_star1: return [](cairo_t* cr, const Frame& f) { paintStar(cr, f, -12); };
        case spr_star2: return [](cairo_t* cr, const Frame& f) { paintStar(cr, f, 0); };
        case spr_star3: return [](cairo_t* cr, const Frame& f) { paintStar(cr, f, 12); };
        case spr_buttompuse: return paintPauseButton;
        case spr_buttomplay: return paintPlayButton;
        case spr_exit2: return paintQuitButton;
        case spr_restart: return paintRetryButton;
        case spr_exit1: return paintLevelsButton;
        // Both level pages go through one painter, told apart by the last argument: 1 here, 21 for
        // spr_level2.
        case spr_level: return [](cairo_t* cr, const Frame& f) { paintLevelPage(cr, f, 1); };
        case spr_level2: return [](cairo_t* cr, const Frame& f) { paintLevelPage(cr, f, 21); };
        case spr_starlevel: return paintLevelStars;
        case spr_chooselevel: return paintLevelRing;
        // The flag alone separates this button from spr_turn.
        case spr_next: return [](cairo_t* cr, const Frame& f) { paintPageButton(cr, f, true); };
        case spr_turn: return [](cairo_t* cr, const Frame& f) { paintPageButton(cr, f, false); };
        case spr_play: return paintStartButton;
        case bg_start: return paintStartScreen;
        case bg_play: return paintPlayRoom;
        // Has a case only because the switch goes without a default; it has no painter and leaves
        // for the null return.
        case sprite_count: break;
    }
    // Reached for sprite_count and for numbers cast to the enum that match no case, so code that
    // walks raw ids must test the result before calling it.
    return nullptr;
}

}  // namespace artgen
