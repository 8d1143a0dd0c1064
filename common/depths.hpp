#pragma once

namespace game {

// Every drawing depth of the game. The world draws larger depths first and equal
// depths in creation order, so this table runs from the back of a screen to its front.
// A room shows only its own objects: the level select's depths share values with the
// play room's and never meet them.

// play room: the board, its effects and the HUD
inline constexpr double depthTile = 10;
inline constexpr double depthUnit = 0;
inline constexpr double depthMarker = -1;
inline constexpr double depthBombAnimation = -6;
inline constexpr double depthLightning = -8;
inline constexpr double depthParticles = -10;
// Over every effect, so the lightning and the stars of a blast never hide its points.
inline constexpr double depthScorePopup = -15;
inline constexpr double depthHud = -20;
inline constexpr double depthPauseButton = -21;  // on the HUD's top bar

// pause and results overlay
inline constexpr double depthOverlay = -100;
inline constexpr double depthOverlayItem = -110;
// On a combined screen the resume button stands where the results board is drawn,
// so the buttons go over the board.
inline constexpr double depthOverlayButton = -111;

// level select: the page picture with its stars, the buttons over it
inline constexpr double depthLevelPage = 0;
inline constexpr double depthLevelButton = -1;

}  // namespace game
