#pragma once
#include "board/depths.hpp"

namespace game {

// Drawing depths of the shell's objects: larger depths are drawn first.
// The pause button sits on the HUD's top bar.
inline constexpr double depthPauseButton = depthHud - 1;
// On a combined screen the resume button stands where the results board is drawn,
// so the buttons go over the board.
inline constexpr double depthOverlayButton = depthOverlayItem - 1;
// The level select: the page picture with its stars, the buttons over it.
inline constexpr double depthLevelPage = 0;
inline constexpr double depthLevelButton = -1;

}  // namespace game
