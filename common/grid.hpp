#pragma once
#include <array>

namespace game {

inline constexpr int boardSize = 7;

// The board, indexed [row][column], rows from the top and columns from the left.
// A cell holds 0 when empty, a kind 1..7, or a selection code: -1 for the first
// selected unit's cell, -2 for the second's.
using Grid = std::array<std::array<int, boardSize>, boardSize>;

inline constexpr int firstSelected = -1;
inline constexpr int secondSelected = -2;

inline constexpr bool onBoard(int row, int column) {
    return row >= 0 && row < boardSize && column >= 0 && column < boardSize;
}

// Cell centres, 100 px apart; the board's left and top edges lie half a cell before them.
inline constexpr double cellX(int column) { return 60 + 100 * column; }
inline constexpr double cellY(int row) { return 340 + 100 * row; }
inline constexpr double boardLeft = 10;
inline constexpr double boardTop = 290;

}  // namespace game
