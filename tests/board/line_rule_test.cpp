#include <gtest/gtest.h>

#include <ostream>

#include "scan/line_rule.hpp"
#include "tests/support/board_text.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/cell_rule_checks.hpp"
#include "tests/support/guarded_grid.hpp"

namespace game::test {
namespace {

// Each unit of a shape finds every line of three of its kind through its cell:
// its marks are the line rule's count at its cell for its own kind.
struct ShapeCase {
    const char* name;
    BoardText board;
    BoardText marks;  // at each cell that holds a kind: its count, '.' for 0

    friend void PrintTo(const ShapeCase& self, std::ostream* out) { *out << self.name; }
};

class LineRuleShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(LineRuleShapeTest, EachUnitCountsTheLinesThroughItsCell) {
    const ShapeCase& shape = GetParam();
    const Grid board = boardFromText(shape.board);
    const Grid marks = boardFromText(shape.marks);
    for (int r = 0; r < boardSize; ++r) {
        for (int c = 0; c < boardSize; ++c) {
            const int kind = board[r][c];
            if (kind <= 0) continue;
            const GuardedGrid guarded(board, kind);
            EXPECT_EQ(linePairs(guarded.grid, r, c, kind), marks[r][c])
                << "cell (" << r << ", " << c << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LineRuleShapeTest,
    ::testing::Values(
        ShapeCase{"ThreeAtTheTopLeftCorner",
                  {"111....", ".......", ".......", ".......", ".......", ".......", "......."},
                  {"111....", ".......", ".......", ".......", ".......", ".......", "......."}},
        ShapeCase{"VerticalThreeAtTheBottomRightCorner",
                  {".......", ".......", ".......", ".......", "......4", "......4", "......4"},
                  {".......", ".......", ".......", ".......", "......1", "......1", "......1"}},
        ShapeCase{"Four",
                  {".......", ".......", ".......", ".2222..", ".......", ".......", "......."},
                  {".......", ".......", ".......", ".1221..", ".......", ".......", "......."}},
        ShapeCase{"VerticalFour",
                  {"...3...", "...3...", "...3...", "...3...", ".......", ".......", "......."},
                  {"...1...", "...2...", "...2...", "...1...", ".......", ".......", "......."}},
        ShapeCase{"Five",
                  {".......", ".......", ".......", ".......", ".......", ".......", "55555.."},
                  {".......", ".......", ".......", ".......", ".......", ".......", "12321.."}},
        ShapeCase{"Six",
                  {".......", ".666666", ".......", ".......", ".......", ".......", "......."},
                  {".......", ".123321", ".......", ".......", ".......", ".......", "......."}},
        ShapeCase{"Seven",
                  {".......", ".......", "7777777", ".......", ".......", ".......", "......."},
                  {".......", ".......", "1233321", ".......", ".......", ".......", "......."}},
        ShapeCase{"VerticalSeven",
                  {"1......", "1......", "1......", "1......", "1......", "1......", "1......"},
                  {"1......", "2......", "3......", "3......", "3......", "2......", "1......"}},
        ShapeCase{"L",
                  {".......", ".......", "..111..", "..1....", "..1....", ".......", "......."},
                  {".......", ".......", "..211..", "..1....", "..1....", ".......", "......."}},
        ShapeCase{"T",
                  {".......", ".222...", "..2....", "..2....", ".......", ".......", "......."},
                  {".......", ".121...", "..1....", "..1....", ".......", ".......", "......."}},
        ShapeCase{"Plus",
                  {".......", ".......", "...3...", "..333..", "...3...", ".......", "......."},
                  {".......", ".......", "...1...", "..121..", "...1...", ".......", "......."}},
        ShapeCase{"FivesCrossingAtTheirMiddles",
                  {".......", "...4...", "...4...", ".44444.", "...4...", "...4...", "......."},
                  {".......", "...1...", "...2...", ".12621.", "...2...", "...1...", "......."}},
        ShapeCase{"SelectionCodesAndGapsInterruptLines",
                  {"11a11..", "1b1....", "22.22..", "...5...", "...a...", "...5...", "...5..."},
                  {".......", ".......", ".......", ".......", ".......", ".......", "......."}},
        ShapeCase{"ACodeBetweenTwoThreesLeavesBoth",
                  {".......", ".......", ".......", "111b111", ".......", ".......", "......."},
                  {".......", ".......", ".......", "111.111", ".......", ".......", "......."}},
        ShapeCase{"AnotherKindEndsALine",
                  {".......", ".......", ".......", ".......", "1112222", ".......", "......."},
                  {".......", ".......", ".......", ".......", "1111221", ".......", "......."}}),
    CaseName());

// On a board full of one kind every pair that fits on the board holds, so each
// cell's count is the number of its pairs that fit: each pair once, none off the board.
constexpr CellValues pairsThatFit{{
    {2, 3, 4, 4, 4, 3, 2},
    {3, 4, 5, 5, 5, 4, 3},
    {4, 5, 6, 6, 6, 5, 4},
    {4, 5, 6, 6, 6, 5, 4},
    {4, 5, 6, 6, 6, 5, 4},
    {3, 4, 5, 5, 5, 4, 3},
    {2, 3, 4, 4, 4, 3, 2},
}};

TEST(LineRuleReach, AFullBoardCountsThePairsThatFitWhateverTheCellHolds) {
    expectOnAFullBoard(linePairs, 3, pairsThatFit);
}

// The same count with the kind only within two cells of the cell, in its row
// and column: no other cell of the board takes part.
TEST(LineRuleReach, OnlyCellsWithinTwoInTheRowAndColumnCount) {
    expectOnlyCellsWithinReachCount(linePairs, 2, 6, pairsThatFit);
}

// The rule in its other form: the runs of three consecutive cells of the row or
// the column that contain the cell and whose other two cells hold the kind.
int runsOfThree(const Grid& grid, int row, int column, int kind) {
    const auto holds = [&](int r, int c) {
        return onBoard(r, c) && ((r == row && c == column) || grid[r][c] == kind);
    };
    int runs = 0;
    for (int first = -2; first <= 0; ++first) {
        bool horizontal = true;
        bool vertical = true;
        for (int k = first; k <= first + 2; ++k) {
            horizontal = horizontal && holds(row, column + k);
            vertical = vertical && holds(row + k, column);
        }
        runs += (horizontal ? 1 : 0) + (vertical ? 1 : 0);
    }
    return runs;
}

TEST(LineRuleRandomBoards, CountsTheRunsOfThreeThroughTheCellAndIgnoresItsContent) {
    expectAgreementOnRandomBoards(linePairs, runsOfThree, 3000);
}

}  // namespace
}  // namespace game::test
