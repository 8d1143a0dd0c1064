#pragma once
#include <cairo.h>

#include "common/kinds.hpp"
#include "tools/artgen/colour.hpp"

namespace artgen {

// The look of each unit kind. Every kind has its own silhouette as well as its
// own colour, so the board reads without telling colours apart.
struct KindLook {
    Colour base;
    Colour edge;                // the shaded rim and the outline's tint
    Colour facet;               // the inner gleam
    void (*outline)(cairo_t*);  // the silhouette, centred on (0, 0), about 44 px in radius
};

const KindLook& lookOf(game::Kind kind);

// The unit's gem with its centre on (cx, cy), `scale` times its 96 px size.
void paintGem(cairo_t* cr, game::Kind kind, double cx, double cy, double scale);

}  // namespace artgen
