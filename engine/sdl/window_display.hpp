#pragma once
#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/pointer.hpp"
#include "engine/sdl/screen.hpp"
#include "engine/sdl/draw_list_renderer.hpp"
#include "engine/sdl/pointer_input.hpp"
#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/sprite_images.hpp"
#include "engine/sdl/window_renderer.hpp"

namespace engine {

struct WindowSize {
    int width = 0, height = 0;
};

// The game in a resizable window: the view keeps its upright 9:16 shape and
// is letterboxed inside whatever size the window has. It starts SDL's video
// (and events) itself, so set SDL_VIDEODRIVER before making one if the
// default driver is not wanted. The window is shown once, with the renderer
// it keeps (see window_renderer.hpp).
//
// It presents only what it is given: a loop that presents a frame only when
// it differs from the one shown, and again when needsRepaint() says the window
// lost it (exposed, resized, restored), draws nothing while the game stands still.
class WindowDisplay final : public Screen {
public:
    // With no size given, the window is 9:16 and 85% of the first screen's usable height.
    WindowDisplay(const SpriteTable& sprites, const std::filesystem::path& artFolder,
                  const char* title, std::optional<WindowSize> size = std::nullopt);

    // False when SDL could only find a video driver that shows no one anything
    // (its offscreen or dummy driver, as without a display).
    bool seenOnAScreen() const;

    void waitForEvents(std::chrono::nanoseconds timeout) override;
    // The pointer's events, the window's and the request to close.
    void pollEvents() override;
    // See PointerInput.
    PointerState samplePointer() override { return pointer_.sample(); }
    bool closeRequested() const override { return closeRequested_; }
    bool needsRepaint() const override { return needsRepaint_; }
    bool presentWaitsForScreen() const override { return presentWaitsForScreen_; }

    void present(const DrawList& frame) override;
    bool shows(const DrawList& frame) const override { return shown_ == frame; }
    // Drawn again into a texture of the full view, so the picture is 720x1280
    // whatever the window's size, from the same images the window shows.
    SurfaceHandle picture(const DrawList& frame) override;
    // The first image of the sprite as the window's icon.
    void setIcon(SpriteId sprite);

    SDL_Window* window() const { return window_.get(); }

private:
    class Video {
    public:
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };
    void handle(const SDL_Event& event);

    Video video_;  // first in, last out: everything below needs SDL's video
    RendererKind rendererKind_;
    WindowHandle window_;
    RendererHandle renderer_;
    SpriteImages images_;
    DrawListRenderer drawer_;
    PointerInput pointer_;
    DrawList shown_;
    bool presentWaitsForScreen_ = false;
    bool needsRepaint_ = true;
    bool closeRequested_ = false;
};

}  // namespace engine
