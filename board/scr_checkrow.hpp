#pragma once
#include "common/grid.hpp"

namespace game {

// The match-shape rule: the power-up code (a PowerUp, 0 to 5) of the shape that
// the units of `kind` in the cell's row and column form together with the cell.
// The cell itself is never read, nor anything more than three cells from it.
int scr_checkrow(const Grid& grid, int row, int column, int kind);

}  // namespace game
