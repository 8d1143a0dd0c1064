#pragma once
#include <cstdint>

#include "engine/canvas.hpp"

namespace game {

// The draw event of obj_textup: its points in spr_scoreday digits, the last one on
// (x + 20, y). Each digit drawn lifts the pop-up's own y by one pixel, so it rises
// as many pixels a frame as its number has digits.
void drawScorePopup(engine::Canvas& canvas, std::int64_t scoreup, double x, double& y);

}  // namespace game
