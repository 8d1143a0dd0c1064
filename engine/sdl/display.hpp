#pragma once
#include "engine/draw_list.hpp"
#include "engine/sdl/sdl_handles.hpp"

namespace engine {

// The game's view, in the units the world draws in: a phone held upright.
inline constexpr int viewWidth = 720;
inline constexpr int viewHeight = 1280;

// Where frames become pictures. picture() draws one whole frame (background, then
// the list's draws in order) as the full view at 720x1280, whatever size a window
// has, and throws std::runtime_error when it cannot.
class Display {
public:
    virtual ~Display() = default;
    virtual SurfaceHandle picture(const DrawList& frame) = 0;
};

}  // namespace engine
