#include <string>

#include "tools/artgen/painters.hpp"
#include "tools/artgen/text.hpp"

namespace artgen {
namespace {

// How much of the image a digit's ink may fill; the rest keeps neighbours apart.
struct DigitLook {
    TextStyle style;
    double inkWidth, inkHeight;  // fractions of the image
};

constexpr DigitLook levelLook{{{1, 1, 1}, {1, 0.88, 0.45}, {0.30, 0.10, 0.45}, 3, 2}, 0.95, 0.9};
// Lower than the image so the score stays clear of the HUD panel beneath it.
constexpr DigitLook scoreLook{{{1, 1, 1}, {0.65, 0.92, 1.00}, {0.05, 0.15, 0.40}, 3, 2}, 0.92, 0.8};
// Over the board as well as on the HUD: a dark outline keeps it readable on any unit.
constexpr DigitLook timeLook{
    {{1, 0.97, 0.55}, {1, 0.62, 0.10}, {0.30, 0.12, 0.02}, 3.5, 2}, 0.98, 0.92};
constexpr DigitLook bigLook{
    {{1, 0.95, 0.55}, {0.95, 0.55, 0.05}, {0.35, 0.15, 0.02}, 5, 4}, 0.92, 0.9};

void paintDigit(cairo_t* cr, const Frame& frame, const DigitLook& look) {
    const double size = fittingSize(
        cr, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, frame.width * look.inkWidth,
        frame.height * look.inkHeight - look.style.shadow, look.style.outlineWidth);
    drawText(cr, std::to_string(frame.image), frame.width / 2,
             frame.height / 2 - look.style.shadow / 2, size, look.style);
}

}  // namespace

void paintLevelDigit(cairo_t* cr, const Frame& frame) { paintDigit(cr, frame, levelLook); }
void paintScoreDigit(cairo_t* cr, const Frame& frame) { paintDigit(cr, frame, scoreLook); }
void paintTimeDigit(cairo_t* cr, const Frame& frame) { paintDigit(cr, frame, timeLook); }
void paintBigDigit(cairo_t* cr, const Frame& frame) { paintDigit(cr, frame, bigLook); }

}  // namespace artgen
