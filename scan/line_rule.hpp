#pragma once
#include "common/grid.hpp"

namespace game {

// Whether both cells lie on the board and hold `kind`. A cell off the board
// is never read, so callers may name pairs that stick out past the edge.
bool pairHolds(const Grid& grid, int rowA, int columnA, int rowB, int columnB, int kind);

// The six-pair rule: how many lines of three of `kind` pass through the cell,
// 0 to 6. The cell itself is never read, so a selected unit's cell (holding a
// selection code) can be asked what it would complete.
int linePairs(const Grid& grid, int row, int column, int kind);

}  // namespace game
