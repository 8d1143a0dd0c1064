#pragma once

namespace game {

// Drawing depths of the play room: larger depths are drawn first.
inline constexpr double depthTile = 10;
inline constexpr double depthUnit = 0;
inline constexpr double depthMarker = -1;
inline constexpr double depthScorePopup = -5;
inline constexpr double depthBombAnimation = -6;
inline constexpr double depthLightning = -8;
inline constexpr double depthParticles = -10;
inline constexpr double depthHud = -20;
inline constexpr double depthOverlay = -100;
inline constexpr double depthOverlayItem = -110;

}  // namespace game
