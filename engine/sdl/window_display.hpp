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

// Where the view lands in a window of this many pixels: the largest box of its
// shape, centred, its edges on the pixels nearest to where they fall, so the
// view covers every pixel whose centre it covers and bars fill the rest.
SDL_Rect letterbox(int width, int height);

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
//
// The art is decoded as the order says (see SpriteImages), and its textures made
// while the loop waits for its next step, or after a present that waited for the
// screen: so a frame seldom waits for art. A decode that fails is thrown there,
// naming the file. When the renderer loses its textures (a device reset), the
// art and the view are made again and the next present draws the whole frame.
class WindowDisplay final : public Screen {
public:
    // With no size given, the window is 9:16 and 85% of the first screen's usable height.
    WindowDisplay(const SpriteTable& sprites, const std::filesystem::path& artFolder, const ArtOrder& order,
                  const char* title, std::optional<WindowSize> size = std::nullopt);

    // False when SDL could only find a video driver that shows no one anything
    // (its offscreen or dummy driver, as without a display).
    bool seenOnAScreen() const;

    // Makes the textures of art decoded meanwhile first, while the wait leaves time.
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
    const SpriteImages& images() const { return images_; }

private:
    class Video {
    public:
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };
    void handle(const SDL_Event& event);
    void loseTheView();
    bool compose(const DrawList& frame);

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
