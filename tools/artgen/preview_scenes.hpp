#pragma once
#include <cairo.h>

#include "tools/artgen/sheet_sprites.hpp"

namespace artgen {

// The game's screens put together from the sprites at the places the game draws
// them, each 720x1280 with its top-left corner at the context's origin.
void previewPlayRoom(cairo_t* cr, const SheetSprites& sprites);
void previewPause(cairo_t* cr, const SheetSprites& sprites);
void previewResults(cairo_t* cr, const SheetSprites& sprites);
void previewLevelSelect(cairo_t* cr, const SheetSprites& sprites);
void previewStart(cairo_t* cr, const SheetSprites& sprites);

}  // namespace artgen
