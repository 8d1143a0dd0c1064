#pragma once
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/grid.hpp"

namespace game::test {

// A board as seven rows of seven characters, top row first: '.' an empty cell,
// '1' to '7' a kind, 'a' the first selected unit's cell (-1), 'b' the second's (-2).
using BoardText = std::array<std::string_view, boardSize>;

inline int cellFromChar(char symbol) {
    if (symbol == '.') return 0;
    if (symbol >= '1' && symbol <= '7') return symbol - '0';
    if (symbol == 'a') return firstSelected;
    if (symbol == 'b') return secondSelected;
    throw std::invalid_argument(std::string("no cell is written '") + symbol + "'");
}

inline char charFromCell(int cell) {
    if (cell == firstSelected) return 'a';
    if (cell == secondSelected) return 'b';
    if (cell == 0) return '.';
    return static_cast<char>('0' + cell);
}

inline Grid boardFromText(const BoardText& rows) {
    Grid grid{};
    for (int r = 0; r < boardSize; ++r) {
        if (rows[r].size() != boardSize) throw std::invalid_argument("a board row has seven cells");
        for (int c = 0; c < boardSize; ++c) grid[r][c] = cellFromChar(rows[r][c]);
    }
    return grid;
}

// The board in the same form, one row a line, for failure messages.
inline std::string textFromBoard(const Grid& grid) {
    std::string text;
    for (const auto& row : grid) {
        for (const int cell : row) text += charFromCell(cell);
        text += '\n';
    }
    return text;
}

inline Grid filledBoard(int cell) {
    Grid grid;
    for (auto& row : grid) row.fill(cell);
    return grid;
}

// `kind` in the cells up to `reach` away from (row, column) in its row and its
// column, the cell itself empty, every other cell empty too.
inline Grid crossBoard(int row, int column, int reach, int kind) {
    Grid board{};
    for (int d = -reach; d <= reach; ++d) {
        if (onBoard(row + d, column)) board[row + d][column] = kind;
        if (onBoard(row, column + d)) board[row][column + d] = kind;
    }
    board[row][column] = 0;
    return board;
}

}  // namespace game::test
