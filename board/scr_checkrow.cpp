#include "board/scr_checkrow.hpp"

#include <array>

#include "common/powerups.hpp"

namespace game {
namespace {

// One shape test: how many cells next to the cell, in each direction, must
// hold the kind. A test whose arms reach past the board edge is skipped, which
// is what confines each shape to the rows and columns where it fits.
struct ShapeTest {
    int left, right, up, down;
    PowerUp code;
};

// Tried in order, the first that holds wins; the codes never rise down the list.
constexpr std::array<ShapeTest, 24> shapeTests{{
    {2, 2, 2, 2, powerCrossBomb},  // two fives crossing at the cell
    {0, 2, 2, 2, powerCross},      // vertical five, arm of two to the right
    {2, 0, 2, 2, powerCross},      // vertical five, arm of two to the left
    {2, 2, 0, 2, powerCross},      // horizontal five, arm of two downward
    {2, 2, 2, 0, powerCross},      // horizontal five, arm of two upward
    {0, 2, 1, 1, powerBomb},       // T: vertical three, arm to the right
    {2, 0, 1, 1, powerBomb},       // T: vertical three, arm to the left
    {1, 1, 2, 0, powerBomb},       // T: horizontal three, arm upward
    {1, 1, 0, 2, powerBomb},       // T: horizontal three, arm downward
    {2, 0, 2, 0, powerBomb},       // L: left and up
    {0, 2, 2, 0, powerBomb},       // L: right and up
    {0, 2, 0, 2, powerBomb},       // L: right and down
    {2, 0, 0, 2, powerBomb},       // L: left and down
    {0, 0, 2, 2, powerBomb},       // vertical five centred on the cell
    {2, 2, 0, 0, powerBomb},       // horizontal five centred on the cell
    {1, 1, 1, 1, powerBomb},       // small plus
    {0, 0, 2, 1, powerRow},        // vertical four, the cell third from the top
    {0, 0, 1, 2, powerRow},        // vertical four, the cell second from the top
    {0, 0, 3, 0, powerRow},        // vertical four, the cell at its lower end
    {0, 0, 0, 3, powerRow},        // vertical four, the cell at its upper end
    {2, 1, 0, 0, powerColumn},     // horizontal four, the cell third from the left
    {1, 2, 0, 0, powerColumn},     // horizontal four, the cell second from the left
    {0, 3, 0, 0, powerColumn},     // horizontal four, the cell at its left end
    {3, 0, 0, 0, powerColumn},     // horizontal four, the cell at its right end
}};

// Whether the `length` cells next to the cell, stepping by (rowStep, columnStep), hold the kind.
bool armHolds(const Grid& grid, int row, int column, int rowStep, int columnStep, int length,
              int kind) {
    for (int step = 1; step <= length; ++step) {
        const int r = row + step * rowStep;
        const int c = column + step * columnStep;
        if (!onBoard(r, c) || grid[r][c] != kind) return false;
    }
    return true;
}

bool shapeHolds(const Grid& grid, int row, int column, const ShapeTest& test, int kind) {
    return armHolds(grid, row, column, 0, -1, test.left, kind) &&
           armHolds(grid, row, column, 0, 1, test.right, kind) &&
           armHolds(grid, row, column, -1, 0, test.up, kind) &&
           armHolds(grid, row, column, 1, 0, test.down, kind);
}

}  // namespace

int scr_checkrow(const Grid& grid, int row, int column, int kind) {
    for (const ShapeTest& test : shapeTests) {
        if (shapeHolds(grid, row, column, test, kind)) return test.code;
    }
    return powerNone;
}

}  // namespace game
