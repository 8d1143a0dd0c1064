#pragma once

namespace game {

// A unit's power-up code: what its destruction sets off, from the shape it
// formed when it last settled or arrived in a swap that stood. A blast runs
// across the line that made it.
enum PowerUp : int {
    powerNone = 0,       // a line of three alone, or no line
    powerColumn = 1,     // column blast, from a horizontal four
    powerRow = 2,        // row blast, from a vertical four
    powerBomb = 3,       // bomb, from a five centred on the unit, an L, a T or a small plus
    powerCross = 4,      // column and row blast, from a centred five with an arm of two across it
    powerCrossBomb = 5,  // both blasts and a bomb, from two fives crossing at the unit
};

}  // namespace game
