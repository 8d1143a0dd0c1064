/*
 * Turns a kind number into an object of the matching class and returns it as a plain Unit.
 */
#include "board/unit_objects.hpp"

namespace game {

Unit& createUnit(Game& game, int kind, double x, double y) {
    switch (kind) {
        case kindGreen: return game.create<obj_green>(x, y);
        case kindOrange: return game.create<obj_orange>(x, y);
        case kindYellow: return game.create<obj_yellow>(x, y);
        case kindPurple: return game.create<obj_purple>(x, y);
        case kindBlue: return game.create<obj_blue>(x, y);
        case kindRed: return game.create<obj_red>(x, y);
        // Takes kindFire and also every number without a case above, zero included.
        default: return game.create<obj_fire>(x, y);
    }
}

}  // namespace game
