/*
 * Checks scanMoves against hand-written expectations and against itself. The position tests take
 * units at corners, edges and inner cells from a table, fill one or two other cells at a time and
 * compare the result with what the table predicts. The board tests pin the hit count on drawn
 * boards, and the last two tests cover the false guard argument and the cells whose contents must
 * not matter. Behind the expectations stands one rule: the scan tries up, down, left and right in
 * that order, stops at the first direction with a hit and counts that direction's pairs only.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "scan/move_scan.hpp"
#include "tests/scan/scan_result_printer.hpp"
#include "tests/support/board_text.hpp"
#include "tests/support/guarded_grid.hpp"
#include "tests/support/random_board.hpp"

namespace game::test {
namespace {

using Cell = TargetCell;

struct CellPair {
    Cell a, b;
};

// The target is the neighbour the unit would move to, and each pair completes a line of three
// through it. For a unit at (3, 3) moving up, the target (2, 3) lines up with (1, 3) and (0, 3)
// beyond it, or with (2, 2) and (2, 4) on either side.
struct DirectionPairs {
    MoveDirection direction;
    Cell target;
    std::vector<CellPair> pairs;
};

// The directions a unit tests (those whose target cell is on the board, in
// scan order) and the pairs each of them tests, every cell as (row, column).
struct PositionCase {
    // Becomes part of the GoogleTest test name, so it must be unique in the table and hold no
    // spaces or punctuation.
    const char* name;
    Cell unit;
    // The order matters and the list must not be empty: the expectations take front() as the first
    // direction tried and back() as the last.
    std::vector<DirectionPairs> tested;

    friend void PrintTo(const PositionCase& self, std::ostream* out) { *out << self.name; }
};

using enum MoveDirection;

// A direction has at most four pairs: two cells beyond the target, two to one side, two to the
// other, and one on each side. A pair with a cell off the board drops out. For the unit at (1, 5)
// moving up to (0, 5), row -1 rules out the pair beyond and column 7 the pair to the right, which
// leaves (0, 4) with (0, 3) and (0, 4) with (0, 6).
const std::vector<PositionCase> positions{
    {"TopLeftCorner",
     {0, 0},
     {{down, {1, 0}, {{{2, 0}, {3, 0}}, {{1, 1}, {1, 2}}}},
      {right, {0, 1}, {{{0, 2}, {0, 3}}, {{1, 1}, {2, 1}}}}}},
    {"BottomRightCorner",
     {6, 6},
     {{up, {5, 6}, {{{4, 6}, {3, 6}}, {{5, 5}, {5, 4}}}},
      {left, {6, 5}, {{{6, 4}, {6, 3}}, {{5, 5}, {4, 5}}}}}},
    {"TopEdge",
     {0, 3},
     {{down, {1, 3}, {{{2, 3}, {3, 3}}, {{1, 2}, {1, 1}}, {{1, 4}, {1, 5}}, {{1, 2}, {1, 4}}}},
      {left, {0, 2}, {{{0, 1}, {0, 0}}, {{1, 2}, {2, 2}}}},
      {right, {0, 4}, {{{0, 5}, {0, 6}}, {{1, 4}, {2, 4}}}}}},
    {"RightEdge",
     {3, 6},
     {{up, {2, 6}, {{{1, 6}, {0, 6}}, {{2, 5}, {2, 4}}}},
      {down, {4, 6}, {{{5, 6}, {6, 6}}, {{4, 5}, {4, 4}}}},
      {left, {3, 5}, {{{3, 4}, {3, 3}}, {{2, 5}, {1, 5}}, {{4, 5}, {5, 5}}, {{2, 5}, {4, 5}}}}}},
    {"Centre",
     {3, 3},
     {{up, {2, 3}, {{{1, 3}, {0, 3}}, {{2, 2}, {2, 1}}, {{2, 4}, {2, 5}}, {{2, 2}, {2, 4}}}},
      {down, {4, 3}, {{{5, 3}, {6, 3}}, {{4, 2}, {4, 1}}, {{4, 4}, {4, 5}}, {{4, 2}, {4, 4}}}},
      {left, {3, 2}, {{{3, 1}, {3, 0}}, {{2, 2}, {1, 2}}, {{4, 2}, {5, 2}}, {{2, 2}, {4, 2}}}},
      {right, {3, 4}, {{{3, 5}, {3, 6}}, {{2, 4}, {1, 4}}, {{4, 4}, {5, 4}}, {{2, 4}, {4, 4}}}}}},
    {"OneInFromTheTopRight",
     {1, 5},
     {{up, {0, 5}, {{{0, 4}, {0, 3}}, {{0, 4}, {0, 6}}}},
      {down, {2, 5}, {{{3, 5}, {4, 5}}, {{2, 4}, {2, 3}}, {{2, 4}, {2, 6}}}},
      {left, {1, 4}, {{{1, 3}, {1, 2}}, {{2, 4}, {3, 4}}, {{0, 4}, {2, 4}}}},
      {right, {1, 6}, {{{2, 6}, {3, 6}}, {{0, 6}, {2, 6}}}}}},
    {"OneInFromTheBottomLeft",
     {5, 1},
     {{up, {4, 1}, {{{3, 1}, {2, 1}}, {{4, 2}, {4, 3}}, {{4, 0}, {4, 2}}}},
      {down, {6, 1}, {{{6, 2}, {6, 3}}, {{6, 0}, {6, 2}}}},
      {left, {5, 0}, {{{4, 0}, {3, 0}}, {{4, 0}, {6, 0}}}},
      {right, {5, 2}, {{{5, 3}, {5, 4}}, {{4, 2}, {3, 2}}, {{4, 2}, {6, 2}}}}}},
};

// Compares both ways round, because the test visits each two cells in one order only, while the
// table lists them from the target outwards or from side to side.
bool samePair(const CellPair& pair, Cell a, Cell b) {
    return (pair.a == a && pair.b == b) || (pair.a == b && pair.b == a);
}

// What the scan must give when exactly the cells a and b hold the unit's kind.
MoveScanResult expectedForPair(const PositionCase& position, Cell a, Cell b) {
    for (const DirectionPairs& tested : position.tested) {
        if (std::any_of(tested.pairs.begin(), tested.pairs.end(),
                        [&](const CellPair& pair) { return samePair(pair, a, b); }))
            return {1, tested.target, tested.direction};
    }
    // A miss still reports a target, that of the last direction tested. For the unit at (0, 0)
    // that is (0, 1), as right comes after down.
    return {0, position.tested.back().target, std::nullopt};
}

// Leaves the unit's own cell out, so the caller never clears it while emptying the cells it has
// tried.
std::vector<Cell> cellsBut(Cell unit) {
    std::vector<Cell> cells;
    for (int r = 0; r < boardSize; ++r)
        for (int c = 0; c < boardSize; ++c)
            if (!(Cell{r, c} == unit)) cells.push_back({r, c});
    return cells;
}

class MoveScanPositionTest : public ::testing::TestWithParam<PositionCase> {};

// Every pair of cells around the unit, set alone to its kind, is a hit exactly
// when it is one of the pairs of a tested direction.
TEST_P(MoveScanPositionTest, TestsExactlyItsPairsInEachDirection) {
    constexpr int kind = 4;
    const PositionCase& position = GetParam();
    const Cell unit = position.unit;
    const std::vector<Cell> others = cellsBut(unit);
    GuardedGrid guarded(Grid{}, kind);
    guarded.grid[unit.row][unit.column] = kind;
    for (std::size_t i = 0; i < others.size(); ++i) {
        const Cell a = others[i];
        guarded.grid[a.row][a.column] = kind;
        // One cell alone must miss. Passing a twice gives that expectation, since no pair in the
        // table names the same cell twice.
        EXPECT_EQ(scanMoves(guarded.grid, unit.row, unit.column, kind, true),
                  expectedForPair(position, a, a))
            << "only (" << a.row << ", " << a.column << ") holds the kind";
        // Starting after i visits each pair once: 48 other cells on the 7 by 7 board give 1128
        // pairs.
        for (std::size_t j = i + 1; j < others.size(); ++j) {
            const Cell b = others[j];
            guarded.grid[b.row][b.column] = kind;
            EXPECT_EQ(scanMoves(guarded.grid, unit.row, unit.column, kind, true),
                      expectedForPair(position, a, b))
                << "(" << a.row << ", " << a.column << ") and (" << b.row << ", " << b.column
                << ") hold the kind";
            // Emptied again before the next b; otherwise earlier cells would complete pairs that
            // the expectation for a and b knows nothing of.
            guarded.grid[b.row][b.column] = 0;
        }
        guarded.grid[a.row][a.column] = 0;
    }
}

TEST_P(MoveScanPositionTest, OnAFullBoardTheFirstDirectionHitsWithAllItsPairs) {
    constexpr int kind = 6;
    const PositionCase& position = GetParam();
    const DirectionPairs& first = position.tested.front();
    const GuardedGrid guarded(filledBoard(kind), kind);
    // With the kind everywhere, the first direction hits with each pair it has. The unit at (0, 3)
    // gets 4 hits going down, the one at (0, 0) only 2, and later directions add nothing.
    const MoveScanResult expected{static_cast<int>(first.pairs.size()), first.target,
                                  first.direction};
    EXPECT_EQ(scanMoves(guarded.grid, position.unit.row, position.unit.column, kind, true),
              expected);
}

// Empty cells, selection codes and other kinds never complete a pair, so the
// scan tests every direction and finds nothing.
TEST_P(MoveScanPositionTest, NoOtherValueCompletesAPair) {
    constexpr int kind = 2;
    const PositionCase& position = GetParam();
    for (const int other : {0, firstSelected, secondSelected, 5}) {
        GuardedGrid guarded(filledBoard(other), kind);
        // Only the unit holds its kind here, so a hit could come only from taking the other value
        // for a match.
        guarded.grid[position.unit.row][position.unit.column] = kind;
        const MoveScanResult expected{0, position.tested.back().target, std::nullopt};
        EXPECT_EQ(scanMoves(guarded.grid, position.unit.row, position.unit.column, kind, true),
                  expected)
            << "a board full of " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, MoveScanPositionTest, ::testing::ValuesIn(positions),
                         [](const ::testing::TestParamInfo<PositionCase>& positionInfo) {
                             return std::string(positionInfo.param.name);
                         });

struct ScanCase {
    const char* name;
    BoardText board;
    int row, column, kind;
    MoveScanResult expected;

    friend void PrintTo(const ScanCase& self, std::ostream* out) { *out << self.name; }
};

class MoveScanBoardTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(MoveScanBoardTest, CountsTheHitsOfTheFirstDirectionWithAny) {
    const ScanCase& scan = GetParam();
    const GuardedGrid guarded(boardFromText(scan.board), scan.kind);
    EXPECT_EQ(scanMoves(guarded.grid, scan.row, scan.column, scan.kind, true), scan.expected);
}

// In HitsUpAndLeftAddOnlyTheUpHits, up hits once with (2, 2) and (2, 1); left would hit three
// times, but the scan has stopped by then. AllFourPairs adds the two cells above the target to the
// board before it but one, which raises 3 hits to 4. In the last case the unit at (3, 1) moves
// right to (3, 2): its old cell and (3, 3) would flank the target, but the unit leaves that cell,
// so the result is a miss.
INSTANTIATE_TEST_SUITE_P(
    Boards, MoveScanBoardTest,
    ::testing::Values(
        ScanCase{"UpwardFarPairOnly",
                 {".......", "..3....", "..3....", ".......", "..3....", ".......", "......."},
                 4, 2, 3, {1, Cell{3, 2}, up}},
        ScanCase{"HitsUpAndLeftAddOnlyTheUpHits",
                 {".......", ".......", ".11....", "1111...", "..1....", "..1....", "......."},
                 3, 3, 1, {1, Cell{2, 3}, up}},
        ScanCase{"DownwardFlankAndSidePair",
                 {".......", ".......", ".......", "...1.11", "..1.11.", ".......", "......."},
                 3, 3, 1, {2, Cell{4, 3}, down}},
        ScanCase{"BothSidePairsBringTheFlankPair",
                 {".......", ".......", ".22.22.", "...2...", ".......", ".......", "......."},
                 3, 3, 2, {3, Cell{2, 3}, up}},
        ScanCase{"AllFourPairs",
                 {"...2...", "...2...", ".22.22.", "...2...", ".......", ".......", "......."},
                 3, 3, 2, {4, Cell{2, 3}, up}},
        ScanCase{"RightWhenTheOthersMiss",
                 {".......", ".......", ".......", "...5.55", ".......", ".......", "......."},
                 3, 3, 5, {1, Cell{3, 4}, right}},
        ScanCase{"SelectionCodesCompleteNoPair",
                 {"...a...", "...7...", ".......", "b7.7.77", "..7....", ".......", "......."},
                 3, 3, 7, {1, Cell{3, 4}, right}},
        ScanCase{"ThePairsThroughTheUnitsOwnCellAreNotTested",
                 {".......", ".......", ".......", "11.1...", ".......", ".......", "......."},
                 3, 1, 1, {0, Cell{3, 2}, std::nullopt}}),
    [](const ::testing::TestParamInfo<ScanCase>& scanInfo) {
        return std::string(scanInfo.param.name);
    });

// The board is full of the unit's kind, so there are pairs to hit around every cell, and only the
// false last argument can account for an empty result.
TEST(MoveScanGuard, WhenTheGuardFailsNothingIsTested) {
    const Grid board = filledBoard(3);
    for (int r = 0; r < boardSize; ++r)
        for (int c = 0; c < boardSize; ++c)
            EXPECT_EQ(scanMoves(board, r, c, 3, false), MoveScanResult{})
                << "unit at (" << r << ", " << c << ")";
}

// Neither the unit's own cell nor any of its four neighbours (the target cells)
// is read: whatever they hold, the scan gives the same.
TEST(MoveScanReach, TheUnitsCellAndItsTargetCellsAreNeverRead) {
    // Row and column offsets: the unit's own cell, then up, down, left and right.
    constexpr std::array<Cell, 5> unread{{{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    constexpr std::uint32_t boards = 300;
    for (std::uint32_t seed = 1; seed <= boards; ++seed) {
        // Seeding each board by its number lets a failure be repeated from the seed in the
        // message.
        std::mt19937 random(seed);
        const Grid board = randomMixedBoard(random);
        for (int r = 0; r < boardSize; ++r) {
            for (int c = 0; c < boardSize; ++c) {
                for (int kind = 1; kind <= 7; ++kind) {
                    // The reference is the scan's own answer on the untouched board, so this test
                    // shows independence from the five cells, not that the answer is right.
                    const MoveScanResult expected = scanMoves(board, r, c, kind, true);
                    // The last value is a different kind from the unit's: 3 gives 4, and 7 wraps
                    // round to 1. The kind itself matters most, as it could complete pairs if one
                    // of the five cells counted.
                    for (const int held : {kind, 0, firstSelected, secondSelected, kind % 7 + 1}) {
                        Grid changed = board;
                        for (const Cell offset : unread)
                            if (onBoard(r + offset.row, c + offset.column))
                                changed[r + offset.row][c + offset.column] = held;
                        ASSERT_EQ(scanMoves(changed, r, c, kind, true), expected)
                            << "seed " << seed << ", unit at (" << r << ", " << c << "), kind "
                            << kind << ", the five cells holding " << held << "\n"
                            << textFromBoard(board);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace game::test
