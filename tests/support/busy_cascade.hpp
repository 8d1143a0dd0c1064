#pragma once
#include <vector>

#include "engine/draw_list.hpp"

namespace game::test {

// The frames of level 6 with lines everywhere and a power-up on every unit:
// blasts, lightning, stars, pop-ups, falls and refills, frame after frame.
std::vector<engine::DrawList> busyCascade();
// The frames of level 1 in which one line of three, whose middle unit carries a
// column blast, vanishes: one bolt down the column and the stars of its units.
std::vector<engine::DrawList> columnBlast();
// How many pieces of lightning (bolts and their caps) the frame draws.
int lightningDraws(const engine::DrawList& frame);

}  // namespace game::test
