#pragma once
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/game_fixture.hpp"

namespace game::test {

// A live board set from rows, with input opened by the controller's next step.
inline void liveBoard(GameFixture& f, const std::vector<std::string>& rows) {
    f.startLiveBoard(6, rows);
    f.runFrame();
    ASSERT_EQ(f.g.playon, 1);
}

// Presses on one cell and, a frame later, slides onto another: the frame of the
// second selection is the swap's frame 0.
inline void drag(GameFixture& f, int row, int column, int toRow, int toColumn) {
    f.pointerAtCell(row, column, true);
    f.runFrame();
    f.pointerAtCell(toRow, toColumn, true);
    f.runFrame();
}

inline double distanceFromCell(const Unit* u, int row, int column) {
    return std::hypot(u->x - cellX(column), u->y - cellY(row));
}

}  // namespace game::test
