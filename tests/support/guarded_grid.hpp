#pragma once
#include <array>
#include <cstddef>

#include "common/grid.hpp"

namespace game::test {

// A board with guard cells laid out right before and after it in memory, four
// rows' worth on each side (the rules look at most three cells away). Filled
// with the kind under test, the guards turn a read above the top row or below
// the bottom row into a match, so such a read shows in the result even where no
// sanitizer runs. A read past the left or right edge of a middle row lands on
// the neighbouring row instead; the footprint tests catch those.
struct GuardedGrid {
    static constexpr std::size_t guardCells = 4 * boardSize;

    std::array<int, guardCells> before;
    Grid grid;
    std::array<int, guardCells> after;

    GuardedGrid(const Grid& board, int guard) : grid(board) {
        before.fill(guard);
        after.fill(guard);
    }
};

static_assert(offsetof(GuardedGrid, grid) == sizeof(GuardedGrid::before));
static_assert(sizeof(GuardedGrid) == sizeof(Grid) + 2 * sizeof(GuardedGrid::before));

}  // namespace game::test
