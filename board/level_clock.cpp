// The level timer, the progress bar, the time bonus and the level end.
#include "board/obj_control.hpp"
#include "board/progress_bar.hpp"

namespace game {

void obj_control::timerTick() {
    --g.time;
    setAlarm(4, 60);
}

void obj_control::progressValue() {
    // Only on a live board, so never while the target is still 0.
    if (g.gamestart == 1) fbar = progressOf(g.score, g.target);
    sbar = barStep(sbar, fbar);
}

void obj_control::levelEnd() {
    if (g.time > 0 || !boardIdle()) return;
    game.shell.openResults(game, x, y);  // freezes everything else, this controller included
    sbar = 0;
    fbar = 0;
}

void obj_control::timeBonus() {
    if (!barFull(sbar)) return;
    if (g.time > 0) g.score += static_cast<std::int64_t>(g.time) * 50 * g.levelp;
    g.time = 0;
}

}  // namespace game
