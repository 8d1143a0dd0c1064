#include "common/digits.hpp"

#include <string>

namespace game {

int drawDigitNumber(engine::Canvas& canvas, std::int64_t number, engine::SpriteId digits,
                    double anchorX, double& y, double pitch, double scale, double rise) {
    // Text of the integer itself: a number must never show a fraction or an exponent.
    const std::string text = std::to_string(number);
    double x = anchorX;
    for (auto character = text.rbegin(); character != text.rend(); ++character) {
        if (*character >= '0' && *character <= '9') {
            canvas.drawSprite(digits, *character - '0', x, y, scale, scale, 0, engine::white, 1);
            y -= rise;
        }
        x -= pitch;
    }
    return static_cast<int>(text.size());
}

}  // namespace game
