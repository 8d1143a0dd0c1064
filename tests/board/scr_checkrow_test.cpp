/*
 * Checks scr_checkrow, which takes a grid, a cell and a kind and returns the powerup code of the
 * shape that kind forms around the cell. Straight lines are tried at every place on the board,
 * other shapes come from text boards, and a full board shows how far the runs reach. Last, a
 * second form of the rule, built here from run lengths, is compared with it on random boards. The
 * cell counts as being of the kind whatever it holds.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string_view>

#include "board/scr_checkrow.hpp"
#include "common/powerups.hpp"
#include "tests/support/board_text.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/cell_rule_checks.hpp"
#include "tests/support/guarded_grid.hpp"

namespace game::test {
namespace {

// The codes along a straight line of each length, one digit a cell from its
// left or top end: a horizontal four or more gives column blasts, a vertical
// one row blasts, a five centred on the cell a bomb.
struct StraightLineCase {
    int length;
    std::string_view horizontal;
    std::string_view vertical;
};

// The middle three cells of a seven have at least two neighbours on both sides, so each is the
// centre of a five and gets 3. The next cell out has only one on its short side and falls back to
// the code of a four, 1 or 2.
constexpr std::array<StraightLineCase, 5> straightLines{{
    {3, "000", "000"},
    {4, "1111", "2222"},
    {5, "11311", "22322"},
    {6, "113311", "223322"},
    {7, "1133311", "2233322"},
}};

TEST(ScrCheckrowLines, EveryCellOfEveryLineAtEveryPlaceOnTheBoard) {
    constexpr int kind = 5;
    for (const StraightLineCase& line : straightLines) {
        for (const bool vertical : {false, true}) {
            const std::string_view codes = vertical ? line.vertical : line.horizontal;
            for (int across = 0; across < boardSize; ++across) {
                for (int start = 0; start + line.length <= boardSize; ++start) {
                    // A new grid for each place, so that cells of the line before do not lengthen
                    // this one.
                    GuardedGrid guarded(Grid{}, kind);
                    for (int k = 0; k < line.length; ++k) {
                        // A reference, so the write below goes into the grid itself. For a
                        // vertical line start moves the row and across is the column; for a
                        // horizontal one they change places.
                        int& cell = vertical ? guarded.grid[start + k][across]
                                             : guarded.grid[across][start + k];
                        cell = kind;
                    }
                    for (int k = 0; k < line.length; ++k) {
                        const int row = vertical ? start + k : across;
                        const int column = vertical ? across : start + k;
                        // The kth character belongs to the kth cell of the line; taking '0' off
                        // turns the digit into the code.
                        EXPECT_EQ(scr_checkrow(guarded.grid, row, column, kind), codes[k] - '0')
                            << (vertical ? "vertical " : "horizontal ") << line.length
                            << " from " << start << ", cell (" << row << ", " << column << ")";
                    }
                }
            }
        }
    }
}

struct ShapeCase {
    const char* name;
    BoardText board;
    int row, column, kind;
    int code;

    friend void PrintTo(const ShapeCase& self, std::ostream* out) { *out << self.name; }
};

class ScrCheckrowShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ScrCheckrowShapeTest, GivesTheShapesCode) {
    const ShapeCase& shape = GetParam();
    const GuardedGrid guarded(boardFromText(shape.board), shape.kind);
    EXPECT_EQ(scr_checkrow(guarded.grid, shape.row, shape.column, shape.kind), shape.code);
}

// Three cases ask about this board at different cells. At (3, 2) there is one 4 to the left and
// three to the right, so no five is centred there and the code drops to the column blast.
constexpr BoardText crossingFives{
    ".......", "...4...", "...4...", ".44444.", "...4...", "...4...", "......."};

// Many cases sit on the border between two codes. An arm of two beside a five gives a cross, but
// an arm of one, or one cell on each side, leaves it a bomb. An L gives a bomb at its corner and
// nothing at the end of an arm.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScrCheckrowShapeTest,
    ::testing::Values(
        ShapeCase{"FivesCrossingAtTheCell", crossingFives, 3, 3, 4, powerCrossBomb},
        ShapeCase{"NextToTheCrossingInTheHorizontalFive", crossingFives, 3, 2, 4, powerColumn},
        ShapeCase{"NextToTheCrossingInTheVerticalFive", crossingFives, 2, 3, 4, powerRow},
        ShapeCase{"VerticalFiveWithAnArmOfTwoRight",
                  {".......", "..1....", "..1....", "..111..", "..1....", "..1....", "......."},
                  3, 2, 1, powerCross},
        ShapeCase{"VerticalFiveWithAnArmOfTwoLeft",
                  {".......", "....2..", "....2..", "..222..", "....2..", "....2..", "......."},
                  3, 4, 2, powerCross},
        ShapeCase{"HorizontalFiveInTheTopRowWithAnArmOfTwoDown",
                  {".33333.", "...3...", "...3...", ".......", ".......", ".......", "......."},
                  0, 3, 3, powerCross},
        ShapeCase{"HorizontalFiveInTheBottomRowWithAnArmOfTwoUp",
                  {".......", ".......", ".......", ".......", "....6..", "....6..", "..66666"},
                  6, 4, 6, powerCross},
        ShapeCase{"VerticalFiveWithAnArmOfOne",
                  {".......", "...1...", "...1...", "...11..", "...1...", "...1...", "......."},
                  3, 3, 1, powerBomb},
        ShapeCase{"VerticalFiveWithACentredThreeAcross",
                  {".......", "...1...", "...1...", "..111..", "...1...", "...1...", "......."},
                  3, 3, 1, powerBomb},
        ShapeCase{"LWithTheCellAtItsCorner",
                  {".......", ".......", "..111..", "..1....", "..1....", ".......", "......."},
                  2, 2, 1, powerBomb},
        ShapeCase{"LWithTheCellAtTheEndOfAnArm",
                  {".......", ".......", "..111..", "..1....", "..1....", ".......", "......."},
                  2, 4, 1, powerNone},
        ShapeCase{"LOfThreeCells",
                  {".......", ".......", "..11...", "..1....", ".......", ".......", "......."},
                  2, 2, 1, powerNone},
        ShapeCase{"TWithTheCellWhereTheStemMeetsTheBar",
                  {".......", ".222...", "..2....", "..2....", ".......", ".......", "......."},
                  1, 2, 2, powerBomb},
        ShapeCase{"TOnTheLeftEdge",
                  {".......", ".......", "5......", "555....", "5......", ".......", "......."},
                  3, 0, 5, powerBomb},
        ShapeCase{"SmallPlus",
                  {".......", ".......", "...3...", "..333..", "...3...", ".......", "......."},
                  3, 3, 3, powerBomb},
        ShapeCase{"FoursMeetingAtTheirEnds",
                  {".......", ".......", ".......", "...7777", "...7...", "...7...", "...7..."},
                  3, 3, 7, powerBomb},
        ShapeCase{"FoursMeetingAtTheirEndsInACorner",
                  {"1111...", "1......", "1......", "1......", ".......", ".......", "......."},
                  0, 0, 1, powerBomb},
        ShapeCase{"HorizontalFourCrossedByAVerticalThree",
                  {".......", ".......", "...2...", "2222...", "...2...", ".......", "......."},
                  3, 3, 2, powerBomb},
        ShapeCase{"HorizontalSevenWithTheCellAtItsEnd",
                  {".......", ".......", ".......", ".......", "6666666", ".......", "......."},
                  4, 0, 6, powerColumn},
        ShapeCase{"VerticalSevenWithTheCellAtItsEnd",
                  {"......3", "......3", "......3", "......3", "......3", "......3", "......3"},
                  6, 6, 3, powerRow},
        ShapeCase{"ASelectionCodeEndsARun",
                  {".......", "11a1111", ".......", ".......", ".......", ".......", "......."},
                  1, 3, 1, powerColumn},
        ShapeCase{"AnEmptyCellEndsARun",
                  {".......", ".......", ".......", "22.22..", ".......", ".......", "......."},
                  3, 0, 2, powerNone},
        ShapeCase{"AnotherKindEndsARun",
                  {"...4...", "...4...", "...5...", "...4...", "...4...", "...4...", "......."},
                  3, 3, 4, powerNone},
        ShapeCase{"TheSelectedCellGetsTheShapeItWouldComplete",
                  {".......", ".......", ".......", ".......", ".......", ".......", "11b11.."},
                  6, 2, 1, powerBomb}),
    CaseName());

// On a board full of one kind every run is as long as the board allows, up to
// three: a cross bomb where fives cross (the middle nine cells), a cross where a
// five can be centred one way only, and a bomb in the corner blocks where none can.
constexpr CellValues fullBoardCodes{{
    {3, 3, 4, 4, 4, 3, 3},
    {3, 3, 4, 4, 4, 3, 3},
    {4, 4, 5, 5, 5, 4, 4},
    {4, 4, 5, 5, 5, 4, 4},
    {4, 4, 5, 5, 5, 4, 4},
    {3, 3, 4, 4, 4, 3, 3},
    {3, 3, 4, 4, 4, 3, 3},
}};

TEST(ScrCheckrowReach, AFullBoardGivesTheLongestRunsThatFitWhateverTheCellHolds) {
    // At (0, 2) the runs are left 2, right 3 and down 3: a five across with an arm down, so 4. At
    // (0, 0) no five is centred, and the runs right and down give 3.
    expectOnAFullBoard(scr_checkrow, 2, fullBoardCodes);
}

// The same codes with the kind only within three cells of the cell, in its row
// and column: no other cell of the board takes part.
TEST(ScrCheckrowReach, OnlyCellsWithinThreeInTheRowAndColumnCount) {
    expectOnlyCellsWithinReachCount(scr_checkrow, 3, 7, fullBoardCodes);
}

// The rule in its runs form: the cells of the kind next to the cell in each
// direction, up to three, then six lines on those runs, the first that holds deciding.
int runLength(const Grid& grid, int row, int column, int rowStep, int columnStep, int kind) {
    int length = 0;
    while (length < 3) {
        const int r = row + (length + 1) * rowStep;
        const int c = column + (length + 1) * columnStep;
        // The bounds test has to come first, since the grid must not be indexed off the board.
        if (!onBoard(r, c) || grid[r][c] != kind) break;
        ++length;
    }
    return length;
}

// The order of the tests decides, from the largest shape down. Two crossing fives would also pass
// the cross and bomb tests further on, so moving one of those up would change the result.
int codeFromRuns(const Grid& grid, int row, int column, int kind) {
    const int left = runLength(grid, row, column, 0, -1, kind);
    const int right = runLength(grid, row, column, 0, 1, kind);
    const int up = runLength(grid, row, column, -1, 0, kind);
    const int down = runLength(grid, row, column, 1, 0, kind);
    const bool verticalFive = up >= 2 && down >= 2;
    const bool horizontalFive = left >= 2 && right >= 2;
    if (verticalFive && horizontalFive) return powerCrossBomb;
    if ((verticalFive && (left >= 2 || right >= 2)) || (horizontalFive && (up >= 2 || down >= 2)))
        return powerCross;
    // Here the two cells may lie on one side or be split: an L's corner with right = 2 and down =
    // 2 passes, and so does a small plus with 1 each way.
    if (verticalFive || horizontalFive || (left + right >= 2 && up + down >= 2)) return powerBomb;
    // Three neighbours and the cell make a four. Had both sums reached three, the bomb test above
    // would have returned, so the order of this line and the next does not matter.
    if (up + down >= 3) return powerRow;
    if (left + right >= 3) return powerColumn;
    return powerNone;
}

TEST(ScrCheckrowRandomBoards, AgreesWithTheRunsFormAtEveryCellForEveryKind) {
    // The map holds how often each code came up; a code that never did reads as 0 through
    // operator[] and fails the check below.
    std::map<int, int> codesSeen = expectAgreementOnRandomBoards(scr_checkrow, codeFromRuns, 3000);
    // Without every code coming up often the comparison would prove little.
    for (int code = powerNone; code <= powerCrossBomb; ++code)
        EXPECT_GE(codesSeen[code], 200) << "code " << code;
}

}  // namespace
}  // namespace game::test
