#include "scan/line_rule.hpp"

#include <array>

namespace game {
namespace {

// The two cells of a pair, as offsets from the cell whose lines are counted.
struct PairOffsets {
    int rowA, columnA, rowB, columnB;
};

constexpr std::array<PairOffsets, 6> sixPairs{{
    {-1, 0, -2, 0},  // two above: the cell ends a vertical line at the bottom
    {1, 0, 2, 0},    // two below
    {0, -1, 0, -2},  // two to the left
    {0, 1, 0, 2},    // two to the right
    {0, -1, 0, 1},   // both horizontal neighbours: the cell is a middle
    {-1, 0, 1, 0},   // both vertical neighbours
}};

}  // namespace

bool pairHolds(const Grid& grid, int rowA, int columnA, int rowB, int columnB, int kind) {
    return onBoard(rowA, columnA) && onBoard(rowB, columnB) && grid[rowA][columnA] == kind &&
           grid[rowB][columnB] == kind;
}

int linePairs(const Grid& grid, int row, int column, int kind) {
    int lines = 0;
    for (const PairOffsets& pair : sixPairs) {
        if (pairHolds(grid, row + pair.rowA, column + pair.columnA, row + pair.rowB,
                      column + pair.columnB, kind))
            ++lines;
    }
    return lines;
}

}  // namespace game
