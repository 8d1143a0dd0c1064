#include "effects/obj_textup.hpp"

#include "common/depths.hpp"
#include "effects/score_popup_draw.hpp"

namespace game {

void obj_textup::onCreate() {
    scoreup = g.textup;
    depth = depthScorePopup;
    setAlarm(0, 15);
}

// The draw lowers y by one pixel per digit: that is how the pop-up rises.
void obj_textup::onDraw(engine::Canvas& canvas) { drawScorePopup(canvas, scoreup, x, y); }

}  // namespace game
