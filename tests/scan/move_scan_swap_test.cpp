#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <random>
#include <stdexcept>

#include "scan/line_rule.hpp"
#include "scan/move_scan.hpp"
#include "tests/support/board_text.hpp"

namespace game::test {
namespace {

// The swap check, applied to two neighbouring cells as the game applies it: both
// cells hold selection codes while each kind is tried at the other's cell.
bool swapKept(Grid& grid, int firstRow, int firstColumn, int secondRow, int secondColumn) {
    const int firstKind = grid[firstRow][firstColumn];
    const int secondKind = grid[secondRow][secondColumn];
    grid[firstRow][firstColumn] = firstSelected;
    grid[secondRow][secondColumn] = secondSelected;
    const bool kept = linePairs(grid, secondRow, secondColumn, firstKind) > 0 ||
                      linePairs(grid, firstRow, firstColumn, secondKind) > 0;
    grid[firstRow][firstColumn] = firstKind;
    grid[secondRow][secondColumn] = secondKind;
    return kept;
}

// How many of the 84 swaps of two orthogonal neighbours the swap check keeps.
int keptSwaps(Grid grid) {
    int kept = 0;
    for (int r = 0; r < boardSize; ++r) {
        for (int c = 0; c < boardSize; ++c) {
            if (c + 1 < boardSize && swapKept(grid, r, c, r, c + 1)) ++kept;
            if (r + 1 < boardSize && swapKept(grid, r, c, r + 1, c)) ++kept;
        }
    }
    return kept;
}

int scanHitsOfAllUnits(const Grid& grid) {
    int hits = 0;
    for (int r = 0; r < boardSize; ++r)
        for (int c = 0; c < boardSize; ++c) hits += scanMoves(grid, r, c, grid[r][c], true).hits;
    return hits;
}

bool hasLineOfThree(const Grid& grid) {
    for (int r = 0; r < boardSize; ++r)
        for (int c = 0; c < boardSize; ++c)
            if (linePairs(grid, r, c, grid[r][c]) > 0) return true;
    return false;
}

// A board at rest: a unit of kind 1 to `kinds` in every cell, none selected,
// drawn again until it holds no line of three. About one draw in ten has none,
// so running out of draws means the line rule finds lines where there are none.
Grid restingBoard(std::mt19937& random, int kinds) {
    std::uniform_int_distribution<int> kind(1, kinds);
    Grid grid;
    for (int draw = 0; draw < 1000; ++draw) {
        for (auto& row : grid)
            for (int& cell : row) cell = kind(random);
        if (!hasLineOfThree(grid)) return grid;
    }
    throw std::runtime_error("every board drawn held a line of three");
}

// A resting board changed one cell at a time, never gaining a kept swap or a
// line of three, until at most `movesLeft` kept swaps remain or the tries run out.
Grid nearDeadlock(std::mt19937& random, int kinds, int movesLeft) {
    std::uniform_int_distribution<int> kind(1, kinds);
    std::uniform_int_distribution<int> place(0, boardSize - 1);
    Grid grid = restingBoard(random, kinds);
    int kept = keptSwaps(grid);
    for (int tries = 0; tries < 2000 && kept > movesLeft; ++tries) {
        const int r = place(random);
        const int c = place(random);
        const int newKind = kind(random);
        if (linePairs(grid, r, c, newKind) > 0) continue;
        const int old = grid[r][c];
        grid[r][c] = newKind;
        const int nowKept = keptSwaps(grid);
        if (nowKept <= kept)
            kept = nowKept;
        else
            grid[r][c] = old;
    }
    return grid;
}

// On a board at rest with no line of three, some unit's scan has a hit exactly
// when some swap of two neighbours would be kept. Returns whether any would be.
bool expectScanHitsMatchKeptSwaps(const Grid& grid, std::uint32_t seed) {
    const bool anyKept = keptSwaps(grid) > 0;
    EXPECT_EQ(scanHitsOfAllUnits(grid) > 0, anyKept)
        << "seed " << seed << ", the swap check keeps " << keptSwaps(grid) << " swaps\n"
        << textFromBoard(grid);
    return anyKept;
}

// Levels deal five or six kinds.
int kindsFor(std::uint32_t seed) { return seed % 2 == 0 ? 5 : 6; }

constexpr std::uint32_t boardsPerTest = 2000;

void reportBoardsWithoutMove(int count) {
    ::testing::Test::RecordProperty("boardsWithoutMove", count);
    std::cout << count << " of " << boardsPerTest << " boards had no move\n";
}

TEST(MoveScanAgainstSwapCheck, RandomRestingBoards) {
    int withoutMove = 0;
    for (std::uint32_t seed = 1; seed <= boardsPerTest; ++seed) {
        std::mt19937 random(seed);
        const Grid grid = restingBoard(random, kindsFor(seed));
        if (!expectScanHitsMatchKeptSwaps(grid, seed)) ++withoutMove;
    }
    reportBoardsWithoutMove(withoutMove);
}

// Few moves left, so that boards with no move at all are common and both sides
// of the equivalence are tried often.
TEST(MoveScanAgainstSwapCheck, NearDeadlockBoards) {
    int withoutMove = 0;
    for (std::uint32_t seed = 1; seed <= boardsPerTest; ++seed) {
        std::mt19937 random(seed);
        const int movesLeft = static_cast<int>(seed % 3);
        const Grid grid = nearDeadlock(random, kindsFor(seed), movesLeft);
        if (!expectScanHitsMatchKeptSwaps(grid, seed)) ++withoutMove;
    }
    reportBoardsWithoutMove(withoutMove);
    EXPECT_GE(withoutMove, static_cast<int>(boardsPerTest / 10));
    EXPECT_LE(withoutMove, static_cast<int>(boardsPerTest * 9 / 10));
}

}  // namespace
}  // namespace game::test
