#pragma once
#include <filesystem>
#include <optional>

#include "engine/pointer.hpp"
#include "engine/sdl/display.hpp"
#include "engine/sdl/draw_list_renderer.hpp"
#include "engine/sdl/offscreen_view.hpp"
#include "engine/sdl/pointer_input.hpp"
#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/sprite_images.hpp"

namespace engine {

struct WindowSize {
    int width = 0, height = 0;
};

// The game in a resizable window: the view keeps its upright 9:16 shape and
// is letterboxed inside whatever size the window has; presenting waits for
// the screen's refresh. It starts SDL's video (and events) itself, so set
// SDL_VIDEODRIVER before making one if the default driver is not wanted.
class WindowDisplay final : public Display {
public:
    // With no size given, the window is 9:16 and 85% of the first screen's usable height.
    WindowDisplay(const SpriteTable& sprites, const std::filesystem::path& artFolder,
                  const char* title, std::optional<WindowSize> size = std::nullopt);

    // Handles every pending event: the pointer's and the request to close.
    void pollEvents();
    // The pointer for the next logic step, in view coordinates (see PointerInput).
    PointerState samplePointer() { return pointer_.sample(); }
    bool closeRequested() const { return closeRequested_; }

    void render(const DrawList& frame) override;
    // Draws the last frame again off-screen, so the file is the full view at 720x1280.
    void saveScreenshot(const std::filesystem::path& file) override;

    SDL_Window* window() const { return window_.get(); }

private:
    class Video {
    public:
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;  // first in, last out: everything below needs SDL's video
    WindowHandle window_;
    RendererHandle renderer_;
    SpriteImages images_;
    DrawListRenderer drawer_;
    OffscreenView screenshotView_;
    DrawList lastFrame_;
    PointerInput pointer_;
    bool closeRequested_ = false;
};

}  // namespace engine
