#pragma once
#include <cstdint>

#include "engine/canvas.hpp"

namespace game {

// Draws a whole number as images of a digit sprite, whose image d shows the digit d.
// The number's decimal text is laid from its last character leftward, the last one
// on (anchorX, y) and each next one `pitch` further left. A digit is drawn white,
// opaque and unrotated at `scale`, then y drops by `rise` (so the number climbs the
// screen); a character that is no digit, the "-" of a negative number, leaves its
// place empty. y keeps its lowered value. Returns the number of characters, for
// callers that pad short numbers with a zero of their own.
int drawDigitNumber(engine::Canvas& canvas, std::int64_t number, engine::SpriteId digits,
                    double anchorX, double& y, double pitch, double scale, double rise);

}  // namespace game
