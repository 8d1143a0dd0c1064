#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "common/grid.hpp"
#include "tests/support/board_text.hpp"
#include "tests/support/guarded_grid.hpp"
#include "tests/support/random_board.hpp"

namespace game::test {

// The checks that the rules read at one cell share (the line rule's count,
// scr_checkrow's shape code): such a rule is a pure function of the board, the
// cell and a kind, that looks only near the cell, never off the board and never
// at what the cell itself holds.
using CellRule = int (*)(const Grid& grid, int row, int column, int kind);
// What a rule gives at each cell, indexed [row][column].
using CellValues = std::array<std::array<int, boardSize>, boardSize>;

// On a board full of `kind`, guards included, every cell gives its value in
// `expected`, whatever it holds: the kind, nothing, a selection code or another kind.
inline void expectOnAFullBoard(CellRule rule, int kind, const CellValues& expected) {
    for (int r = 0; r < boardSize; ++r) {
        for (int c = 0; c < boardSize; ++c) {
            for (const int own : {kind, 0, firstSelected, secondSelected, kind % 7 + 1}) {
                GuardedGrid guarded(filledBoard(kind), kind);
                guarded.grid[r][c] = own;
                EXPECT_EQ(rule(guarded.grid, r, c, kind), expected[r][c])
                    << "cell (" << r << ", " << c << ") holding " << own;
            }
        }
    }
}

// With `kind` only within `reach` of the cell in its row and column, each cell
// still gives its value in `expected`: no other cell of the board takes part.
inline void expectOnlyCellsWithinReachCount(CellRule rule, int reach, int kind, const CellValues& expected) {
    for (int r = 0; r < boardSize; ++r) {
        for (int c = 0; c < boardSize; ++c) {
            const GuardedGrid guarded(crossBoard(r, c, reach, kind), 0);
            EXPECT_EQ(rule(guarded.grid, r, c, kind), expected[r][c]) << "cell (" << r << ", " << c << ")";
        }
    }
}

// On `boards` random boards, at every cell and for every kind, the rule agrees
// with `reference`, the same rule written another way, whatever the cell holds;
// the first disagreement ends the check. Gives how often the reference gave each
// value, for a caller to see that the boards bring every value up.
inline std::map<int, int> expectAgreementOnRandomBoards(CellRule rule, CellRule reference, std::uint32_t boards) {
    std::map<int, int> seen;
    for (std::uint32_t seed = 1; seed <= boards; ++seed) {
        std::mt19937 random(seed);
        Grid grid = randomMixedBoard(random);
        for (int r = 0; r < boardSize; ++r) {
            for (int c = 0; c < boardSize; ++c) {
                for (int kind = 1; kind <= 7; ++kind) {
                    const int expected = reference(grid, r, c, kind);
                    const int held = grid[r][c];
                    for (const int own : {kind, 0, firstSelected, secondSelected, held}) {
                        grid[r][c] = own;
                        const int got = rule(grid, r, c, kind);
                        if (got == expected) continue;
                        ADD_FAILURE() << "seed " << seed << ", cell (" << r << ", " << c << ") holding " << own
                                      << ", kind " << kind << ": " << got << ", expected " << expected << "\n"
                                      << textFromBoard(grid);
                        return seen;
                    }
                    grid[r][c] = held;
                    ++seen[expected];
                }
            }
        }
    }
    return seen;
}

}  // namespace game::test
