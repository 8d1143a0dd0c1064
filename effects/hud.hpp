#pragma once
#include <cstdint>

#include "engine/canvas.hpp"

namespace game {

// What the play HUD shows; read anew in every frame, nothing kept between frames.
struct HudValues {
    double sbar;         // the progress bar's fill, 0 (empty) to 1 (full)
    int levelp;          // the level being played
    std::int64_t score;
    int time;            // ticks of 60 frames left; below 0 while a busy board delays the end
};

// The draw event of obj_control: progress bar, panel, level caption, then the
// level, score and time numbers, each over those before it.
void drawHud(engine::Canvas& canvas, const HudValues& values);

}  // namespace game
