#pragma once
#include <string>

#include <cairo.h>

#include "tools/artgen/colour.hpp"
#include "tools/artgen/frame.hpp"

namespace artgen {

enum class Icon { Play, Pause, Retry, Quit, Levels, Back, Forward };

// A white icon of about `size` px centred on (cx, cy).
void paintIcon(cairo_t* cr, Icon icon, double cx, double cy, double size);

// A glossy button filling the frame: a pill with its label beside an icon, a
// round one or a pill with an icon only. A pressed button is darker and sits lower.
void paintPillButton(cairo_t* cr, const Frame& frame, Colour base, Icon icon,
                     const std::string& label, bool pressed);
void paintRoundButton(cairo_t* cr, const Frame& frame, Colour base, Icon icon, bool pressed);
void paintIconPill(cairo_t* cr, const Frame& frame, Colour base, Icon icon);

inline constexpr Colour buttonGreen{0.20, 0.78, 0.30};
inline constexpr Colour buttonOrange{1.00, 0.55, 0.10};
inline constexpr Colour buttonRed{0.90, 0.20, 0.25};
inline constexpr Colour buttonBlue{0.15, 0.50, 0.95};
inline constexpr Colour buttonPurple{0.55, 0.28, 0.90};

}  // namespace artgen
