#pragma once
#include <cairo.h>

#include "common/kinds.hpp"
#include "tools/artgen/frame.hpp"

// Each painter draws one image of a sprite to the size in the sprite table.
namespace artgen {

// units
void paintUnit(cairo_t* cr, const Frame& frame, game::Kind kind);
void paintVanish(cairo_t* cr, const Frame& frame, game::Kind kind);

// board
void paintTile(cairo_t* cr, const Frame& frame);
void paintSelect(cairo_t* cr, const Frame& frame);
void paintSelect2(cairo_t* cr, const Frame& frame);
void paintAreaBox(cairo_t* cr, const Frame& frame);  // boxes the game never draws

// play HUD
void paintScoreBar(cairo_t* cr, const Frame& frame);
void paintUiBar(cairo_t* cr, const Frame& frame);
void paintLevelCaption(cairo_t* cr, const Frame& frame);
void paintPauseButton(cairo_t* cr, const Frame& frame);

// digits: image d shows the digit d
void paintLevelDigit(cairo_t* cr, const Frame& frame);
void paintScoreDigit(cairo_t* cr, const Frame& frame);
void paintTimeDigit(cairo_t* cr, const Frame& frame);
void paintBigDigit(cairo_t* cr, const Frame& frame);

// lightning and bomb
void paintBolt(cairo_t* cr, const Frame& frame);
void paintBoltImpact(cairo_t* cr, const Frame& frame);
void paintBoltGlow(cairo_t* cr, const Frame& frame);
void paintBomb(cairo_t* cr, const Frame& frame);

// pause and results overlay
void paintOverlayBackdrop(cairo_t* cr, const Frame& frame);
void paintScoreBoard(cairo_t* cr, const Frame& frame);
void paintStar(cairo_t* cr, const Frame& frame, double tiltDegrees);
void paintPlayButton(cairo_t* cr, const Frame& frame);
void paintQuitButton(cairo_t* cr, const Frame& frame);
void paintRetryButton(cairo_t* cr, const Frame& frame);
void paintLevelsButton(cairo_t* cr, const Frame& frame);

// level select
void paintLevelPage(cairo_t* cr, const Frame& frame, int firstLevel);
void paintLevelStars(cairo_t* cr, const Frame& frame);
void paintLevelRing(cairo_t* cr, const Frame& frame);
void paintPageButton(cairo_t* cr, const Frame& frame, bool forward);

// start screen and play room
void paintStartButton(cairo_t* cr, const Frame& frame);
void paintStartScreen(cairo_t* cr, const Frame& frame);
void paintPlayRoom(cairo_t* cr, const Frame& frame);

// the engine's particle star, 64x64
void paintParticleStar(cairo_t* cr);

}  // namespace artgen
