#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include "scan/line_rule.hpp"
#include "tests/board/board_text.hpp"
#include "tests/board/guarded_grid.hpp"
#include "tests/board/random_board.hpp"

namespace game::testing {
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
    [](const ::testing::TestParamInfo<ShapeCase>& shapeInfo) {
        return std::string(shapeInfo.param.name);
    });

// On a board full of one kind every pair that fits on the board holds, so each
// cell's count is the number of its pairs that fit: each pair once, none off the board.
constexpr std::array<std::array<int, boardSize>, boardSize> pairsThatFit{{
    {2, 3, 4, 4, 4, 3, 2},
    {3, 4, 5, 5, 5, 4, 3},
    {4, 5, 6, 6, 6, 5, 4},
    {4, 5, 6, 6, 6, 5, 4},
    {4, 5, 6, 6, 6, 5, 4},
    {3, 4, 5, 5, 5, 4, 3},
    {2, 3, 4, 4, 4, 3, 2},
}};

constexpr std::array<int, 4> ownCellValues{3, 0, firstSelected, secondSelected};

TEST(LineRuleReach, AFullBoardCountsThePairsThatFitWhateverTheCellHolds) {
    constexpr int kind = 3;
    for (int r = 0; r < boardSize; ++r) {
        for (int c = 0; c < boardSize; ++c) {
            for (const int own : ownCellValues) {
                GuardedGrid guarded(filledBoard(kind), kind);
                guarded.grid[r][c] = own;
                EXPECT_EQ(linePairs(guarded.grid, r, c, kind), pairsThatFit[r][c])
                    << "cell (" << r << ", " << c << ") holding " << own;
            }
        }
    }
}

// The same count with the kind only within two cells of the cell, in its row
// and column: no other cell of the board takes part.
TEST(LineRuleReach, OnlyCellsWithinTwoInTheRowAndColumnCount) {
    constexpr int kind = 6;
    for (int r = 0; r < boardSize; ++r) {
        for (int c = 0; c < boardSize; ++c) {
            const GuardedGrid guarded(crossBoard(r, c, 2, kind), 0);
            EXPECT_EQ(linePairs(guarded.grid, r, c, kind), pairsThatFit[r][c])
                << "cell (" << r << ", " << c << ")";
        }
    }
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
    constexpr std::uint32_t boards = 3000;
    for (std::uint32_t seed = 1; seed <= boards; ++seed) {
        std::mt19937 random(seed);
        Grid grid = randomMixedBoard(random);
        for (int r = 0; r < boardSize; ++r) {
            for (int c = 0; c < boardSize; ++c) {
                for (int kind = 1; kind <= 7; ++kind) {
                    const int expected = runsOfThree(grid, r, c, kind);
                    const int held = grid[r][c];
                    for (const int own : {kind, 0, firstSelected, secondSelected, held}) {
                        grid[r][c] = own;
                        ASSERT_EQ(linePairs(grid, r, c, kind), expected)
                            << "seed " << seed << ", cell (" << r << ", " << c << ") holding "
                            << own << ", kind " << kind << "\n"
                            << textFromBoard(grid);
                    }
                    grid[r][c] = held;
                }
            }
        }
    }
}

}  // namespace
}  // namespace game::testing
