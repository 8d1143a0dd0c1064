/*
 * Maps a power-up code to the blast instances it creates through Game; a code with no case creates
 * nothing.
 */
#include "effects/scr_powerup.hpp"

#include "common/grid.hpp"
#include "common/powerups.hpp"
#include "effects/blasts.hpp"

namespace game {

void scr_powerup(Game& game, int code, double x, double y) {
    switch (code) {
        case powerColumn:
            // A column blast takes only the unit's x and starts at the board's top; a row blast
            // takes only y and starts at its left edge.
            game.create<obj_desvline>(x, boardTop);
            break;
        case powerRow:
            game.create<obj_deshline>(boardLeft, y);
            break;
        case powerBomb:
            game.create<obj_effectbomb>(x, y);
            break;
        case powerCross:
            game.create<obj_desvline>(x, boardTop);
            game.create<obj_deshline>(boardLeft, y);
            break;
        case powerCrossBomb:
            game.create<obj_desvline>(x, boardTop);
            game.create<obj_deshline>(boardLeft, y);
            game.create<obj_bomb9>(x, y);  // directly: no bomb animation, no bomb sound
            break;
        default:
            break;
    }
}

}  // namespace game
