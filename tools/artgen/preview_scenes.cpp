/*
 * Draws sample screens from finished sprites, with made-up values in place of a running game.
 * Places and spacings are written out again here as numbers, so a change to a painter's layout has
 * to be repeated in its scene. Later sprites cover earlier ones, which is why each scene starts
 * with its backdrop.
 */
#include "tools/artgen/preview_scenes.hpp"

#include "common/grid.hpp"
#include "common/sprites.hpp"

namespace artgen {
namespace {

using namespace game;

// A number in digit images, its last digit on (x, y), `pitch` apart leftward.
void drawNumber(cairo_t* cr, const SheetSprites& sprites, Sprite digits, long value, double x,
                double y, double pitch, double scale) {
    // The body runs before the test, so 0 still shows one digit. For 42 at x 140 with pitch 30,
    // the 2 lands at 140 and the 4 at 110. The value must not be negative, or the remainder may be
    // no digit.
    do {
        sprites.draw(cr, digits, int(value % 10), x, y, scale, scale);
        value /= 10;
        x -= pitch;
    } while (value > 0);
}

constexpr Sprite units[] = {spr_green, spr_orange, spr_yellow, spr_purple, spr_blue, spr_red};

void drawBoard(cairo_t* cr, const SheetSprites& sprites) {
    for (int row = 0; row < boardSize; ++row)
        for (int column = 0; column < boardSize; ++column) {
            sprites.draw(cr, spr_tile, 0, cellX(column), cellY(row));
            // Mixes the six units by a fixed rule, so the board is the same each time. Row 1,
            // column 2 gives (4 + 6 + 2) % 6 = 0, a green unit.
            const int pick = (row * 4 + column * 3 + (row * column) % 5) % 6;
            sprites.draw(cr, units[pick], 0, cellX(column), cellY(row));
        }
    sprites.draw(cr, spr_fire, 0, cellX(3), cellY(3));
    sprites.draw(cr, spr_select, 2, cellX(2), cellY(4));
    sprites.draw(cr, spr_select2, 0, cellX(3), cellY(4));
    sprites.draw(cr, spr_red_vanish, 3, cellX(5), cellY(1));
    sprites.draw(cr, thunderbolt_sprite, 0, 20, cellY(6), 1.5, 1.5);
    // The step of 450 px is the bolt's segment length; it is scaled by 1.5 like the picture, or
    // the two segments would not meet.
    sprites.draw(cr, thunderbolt_sprite, 4, 20 + 450 * 1.5, cellY(6), 1.5, 1.5);
    sprites.draw(cr, spr_bomb, 3, cellX(1), cellY(1));
    drawNumber(cr, sprites, spr_scoreday, 150, cellX(4) + 20, cellY(2), 30, 0.8);
}

}  // namespace

void previewPlayRoom(cairo_t* cr, const SheetSprites& sprites) {
    sprites.draw(cr, bg_play, 0, 0, 0);
    drawBoard(cr, sprites);
    sprites.draw(cr, spr_scorebar, 0, 160, 165, 0.6, 1);
    sprites.draw(cr, spr_uibar, 0, 50, 140);
    sprites.draw(cr, spr_levelfont, 0, 460, 70);
    drawNumber(cr, sprites, spr_levelnumber, 7, 620, 70, 40, 1);
    // drawNumber gives no leading zero, so this one is placed by hand, one pitch of 40 left of the
    // 7, to read 07.
    sprites.draw(cr, spr_levelnumber, 0, 580, 70);
    drawNumber(cr, sprites, spr_scorenight, 123450, 605, 125, 40, 1);
    drawNumber(cr, sprites, spr_scoreday, 42, 140, 145, 30, 0.8);
    sprites.draw(cr, spr_buttompuse, 0, 70, 62);
}

void previewPause(cairo_t* cr, const SheetSprites& sprites) {
    sprites.draw(cr, background1, 0, 0, 0);
    sprites.draw(cr, spr_buttomplay, 0, 360, 440);
    sprites.draw(cr, spr_exit2, 0, 360, 640);
}

void previewResults(cairo_t* cr, const SheetSprites& sprites) {
    sprites.draw(cr, background1, 0, 0, 0);
    sprites.draw(cr, spr_scoreboard, 0, 360, 440);
    sprites.draw(cr, spr_star1, 0, 250, 285);
    sprites.draw(cr, spr_star2, 0, 355, 255);
    drawNumber(cr, sprites, spr_scorebig, 98760, 475, 450, 65, 0.8);
    sprites.draw(cr, spr_restart, 0, 360, 610);
    sprites.draw(cr, spr_exit1, 0, 616, 180);
}

void previewLevelSelect(cairo_t* cr, const SheetSprites& sprites) {
    sprites.draw(cr, spr_level, 0, 0, 0);
    for (int k = 0; k < 6; ++k)
        sprites.draw(cr, spr_starlevel, k % 3, 145 + 145 * (k % 4), 265 + 175 * (k / 4) - 60);
    // Cell 6, the one after the six starred cells: column 2 of row 1, so its centre is (435, 440).
    sprites.draw(cr, spr_chooselevel, 0, 145 + 145 * 2, 265 + 175);
    sprites.draw(cr, spr_next, 0, 600, 1120);
    sprites.draw(cr, spr_turn, 0, 120, 1120);
}

void previewStart(cairo_t* cr, const SheetSprites& sprites) {
    sprites.draw(cr, bg_start, 0, 0, 0);
    sprites.draw(cr, spr_play, 0, 360, 900);
}

}  // namespace artgen
