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
// Frames are composed in a texture of the view's own size, drawn again only
// where they changed, and that texture is scaled to the window at each present:
// a tick of the timer costs the redraw of its digits and one scaled copy.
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
    bool shows(const DrawList& frame) const override { return presented_ == frame; }
    // Read back from the composed view, so the picture is 720x1280 whatever the
    // window's size: the frame on the screen costs no drawing at all.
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
    void compose(const DrawList& frame);

    Video video_;  // first in, last out: everything below needs SDL's video
    RendererKind rendererKind_;
    WindowHandle window_;
    RendererHandle renderer_;
    SpriteImages images_;
    DrawListRenderer drawer_;
    PointerInput pointer_;
    TextureHandle view_;
    DrawList composed_;  // what view_ holds, once `hasComposed_`
    bool hasComposed_ = false;
    DrawList presented_;
    bool presentWaitsForScreen_ = false;
    bool needsRepaint_ = true;
    bool closeRequested_ = false;
};

}  // namespace engine
