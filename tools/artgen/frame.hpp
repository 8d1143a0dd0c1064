#pragma once
#include <cairo.h>

namespace artgen {

// One image of a sprite being painted. The context's origin is the image's
// top-left corner and drawing is clipped to the image.
struct Frame {
    int image = 0;
    int imageCount = 1;
    double width = 0, height = 0;
    double originX = 0, originY = 0;

    // 0 for the first image, 1 for the last: how far an animation has run.
    double progress() const { return imageCount > 1 ? double(image) / (imageCount - 1) : 0; }
};

using Painter = void (*)(cairo_t* cr, const Frame& frame);

}  // namespace artgen
