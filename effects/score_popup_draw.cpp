/*
 * Draws the pop-up's number through drawDigitNumber, handing on the caller's y by reference.
 */
#include "effects/score_popup_draw.hpp"

#include "common/digits.hpp"
#include "common/sprites.hpp"

namespace game {

void drawScorePopup(engine::Canvas& canvas, std::int64_t scoreup, double x, double& y) {
    drawDigitNumber(canvas, scoreup, spr_scoreday, x + 20, y, 30, 0.8, 1);
}

}  // namespace game
