#include "engine/sdl/window_display.hpp"

#include <algorithm>
#include <cmath>

#include "engine/sdl/sdl_failure.hpp"

namespace engine {
namespace {

constexpr WindowSize fallbackSize{450, 800};
constexpr double screenShare = 0.85;

WindowSize fittingSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return fallbackSize;
    const double scale = screenShare * std::min(double(usable.w) / viewWidth,
                                                double(usable.h) / viewHeight);
    return {static_cast<int>(std::lround(viewWidth * scale)),
            static_cast<int>(std::lround(viewHeight * scale))};
}

WindowHandle makeWindow(const char* title, WindowSize size) {
    WindowHandle window{SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         size.width, size.height,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)};
    if (!window) throwSdlFailure("cannot open the window");
    SDL_SetWindowMinimumSize(window.get(), viewWidth / 8, viewHeight / 8);
    return window;
}

RendererHandle makeRenderer(SDL_Window* window) {
    RendererHandle renderer{SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)};
    if (!renderer) throwSdlFailure("cannot draw into the window");
    if (SDL_RenderSetLogicalSize(renderer.get(), viewWidth, viewHeight) != 0)
        throwSdlFailure("cannot fit the view to the window");
    return renderer;
}

}  // namespace

WindowDisplay::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlFailure("cannot start SDL's video");
}

WindowDisplay::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

WindowDisplay::WindowDisplay(const SpriteTable& sprites, const std::filesystem::path& artFolder,
                             const char* title, std::optional<WindowSize> size)
    : window_(makeWindow(title, size ? *size : fittingSize())),
      renderer_(makeRenderer(window_.get())),
      images_(renderer_.get(), sprites, artFolder),
      drawer_(renderer_.get(), images_),
      screenshotView_(sprites, artFolder) {}

void WindowDisplay::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) closeRequested_ = true;
        pointer_.handle(event);
    }
}

void WindowDisplay::render(const DrawList& frame) {
    drawer_.render(frame);
    SDL_RenderPresent(renderer_.get());
    lastFrame_ = frame;
}

void WindowDisplay::saveScreenshot(const std::filesystem::path& file) {
    screenshotView_.render(lastFrame_);
    screenshotView_.savePng(file);
}

}  // namespace engine
