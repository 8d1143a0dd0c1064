#pragma once
#include <filesystem>

#include "engine/draw_list.hpp"

namespace engine {

// The game's view, in the units the world draws in: a phone held upright.
inline constexpr int viewWidth = 720;
inline constexpr int viewHeight = 1280;

// Where frames are shown. render() shows one whole frame (background, then the
// list's draws in order); saveScreenshot() writes the last rendered frame, the
// full view at 720x1280 whatever the window's size, as a PNG, and throws
// std::runtime_error naming the file when it cannot.
class Display {
public:
    virtual ~Display() = default;
    virtual void render(const DrawList& frame) = 0;
    virtual void saveScreenshot(const std::filesystem::path& file) = 0;
};

}  // namespace engine
