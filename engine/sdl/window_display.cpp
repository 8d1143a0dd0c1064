#include "engine/sdl/window_display.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/sdl/png_file.hpp"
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

// Hidden until its renderer stands: a window shown before it would be mapped
// twice when the renderer makes SDL re-create it.
WindowHandle makeWindow(const char* title, WindowSize size, Uint32 flags) {
    WindowHandle window{SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         size.width, size.height,
                                         flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE |
                                             SDL_WINDOW_ALLOW_HIGHDPI)};
    if (!window) throwSdlFailure("cannot open the window");
    SDL_SetWindowMinimumSize(window.get(), viewWidth / 8, viewHeight / 8);
    return window;
}

TextureHandle makeView(SDL_Renderer* renderer) {
    TextureHandle view{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         viewWidth, viewHeight)};
    if (!view) throwSdlFailure("cannot make the view's texture");
    // Opaque, and smoothed as it is scaled to the window.
    SDL_SetTextureBlendMode(view.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(view.get(), SDL_ScaleModeLinear);
    return view;
}

// The window is shown as soon as its renderer stands, so that it maps while the
// first art decodes.
RendererHandle makeRenderer(SDL_Window* window, RendererKind kind) {
    RendererHandle renderer = makeWindowRenderer(window, kind);
    if (!renderer) throwSdlFailure("cannot draw into the window");
    if (SDL_RenderSetLogicalSize(renderer.get(), viewWidth, viewHeight) != 0)
        throwSdlFailure("cannot fit the view to the window");
    SDL_ShowWindow(window);
    return renderer;
}

// Textures are made no later than this before a step: the largest image (720x1280)
// took under a millisecond here, and a slower machine gets room to spare.
constexpr auto textureRoom = std::chrono::milliseconds(3);

bool losesItsPicture(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return true;
    default: return false;
    }
}

}  // namespace

SDL_Rect letterbox(int width, int height) {
    const double scale = std::min(double(width) / viewWidth, double(height) / viewHeight);
    const double left = (width - viewWidth * scale) / 2, top = (height - viewHeight * scale) / 2;
    const int x = static_cast<int>(std::lround(left)), y = static_cast<int>(std::lround(top));
    return {x, y, static_cast<int>(std::lround(left + viewWidth * scale)) - x,
            static_cast<int>(std::lround(top + viewHeight * scale)) - y};
}

WindowDisplay::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlFailure("cannot start SDL's video");
}

WindowDisplay::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

WindowDisplay::WindowDisplay(const SpriteTable& sprites, const std::filesystem::path& artFolder,
                             const ArtOrder& order, const char* title, std::optional<WindowSize> size)
    : rendererKind_(preferredRenderer()),
      window_(makeWindow(title, size ? *size : fittingSize(), windowFlagsFor(rendererKind_))),
      renderer_(makeRenderer(window_.get(), rendererKind_)),
      images_(renderer_.get(), sprites, artFolder, order),
      drawer_(renderer_.get(), images_),
      view_(makeView(renderer_.get())),
      presentWaitsForScreen_(engine::presentWaitsForScreen(renderer_.get())) {}

bool WindowDisplay::seenOnAScreen() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

void WindowDisplay::waitForEvents(std::chrono::nanoseconds timeout) {
    const auto due = std::chrono::steady_clock::now() + timeout;
    // The turn that comes after this wait presents nothing until its step is due.
    images_.makeReadyTextures(due - textureRoom);
    const auto left = std::chrono::round<std::chrono::milliseconds>(due - std::chrono::steady_clock::now()).count();
    SDL_Event event;
    // A wait that ends without an event has just looked at them all: no second look.
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(std::clamp<long long>(left, 0, 1000)))) return;
    handle(event);
    pollEvents();
}

void WindowDisplay::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void WindowDisplay::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closeRequested_ = true;
    if (event.type == SDL_WINDOWEVENT && losesItsPicture(event.window)) needsRepaint_ = true;
    if (event.type == SDL_RENDER_TARGETS_RESET) loseTheView();
    if (event.type == SDL_RENDER_DEVICE_RESET) {
        // The device took every texture with it: the art is made again from its files.
        images_.remakeTextures();
        view_ = makeView(renderer_.get());
        loseTheView();
    }
    pointer_.handle(event);
}

void WindowDisplay::loseTheView() {
    hasComposed_ = false;
    needsRepaint_ = true;
}

// Whether the view holds the frame. A target that cannot be set leaves the view
// as it was or half drawn, so it is drawn whole the next time.
bool WindowDisplay::compose(const DrawList& frame) {
    constexpr Box whole{0, 0, double(viewWidth), double(viewHeight)};
    const std::optional<Box> changed = hasComposed_ ? drawer_.changedArea(composed_, frame) : whole;
    if (!changed) return true;
    hasComposed_ = false;
    if (SDL_SetRenderTarget(renderer_.get(), view_.get()) != 0) return false;
    const bool all = changed->left <= 0 && changed->top <= 0 && changed->right >= whole.right &&
                     changed->bottom >= whole.bottom;
    if (all) drawer_.render(frame);
    else drawer_.render(frame, *changed);
    composed_ = frame;
    hasComposed_ = true;
    return SDL_SetRenderTarget(renderer_.get(), nullptr) == 0;
}

// A frame that could not be composed is not shown: the window needs a repaint,
// so the loop presents again on its next turn.
void WindowDisplay::present(const DrawList& frame) {
    if (!compose(frame)) {
        needsRepaint_ = true;
        return;
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // SDL's logical size maps the pointer onto the view, but letterboxes a pixel
    // short of some window sizes: the view is placed by the window's own pixels.
    SDL_RenderSetLogicalSize(renderer_.get(), 0, 0);
    const SDL_Color c = backgroundColour;  // the bars around the letterboxed view
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_.get());
    const SDL_Rect box = letterbox(width, height);
    SDL_RenderCopy(renderer_.get(), view_.get(), nullptr, &box);
    SDL_RenderPresent(renderer_.get());
    SDL_RenderSetLogicalSize(renderer_.get(), viewWidth, viewHeight);
    presented_ = frame;
    needsRepaint_ = false;
    // A present that waited for the screen leaves the most time before the next.
    if (presentWaitsForScreen_) images_.makeReadyTextures(std::chrono::steady_clock::now() + textureRoom);
}

SurfaceHandle WindowDisplay::picture(const DrawList& frame) {
    SurfaceHandle pixels{
        SDL_CreateRGBSurfaceWithFormat(0, viewWidth, viewHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!pixels || !compose(frame) || SDL_SetRenderTarget(renderer_.get(), view_.get()) != 0)
        throwSdlFailure("cannot draw the picture");
    const int read = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                          pixels->pitch);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    if (read != 0) throwSdlFailure("cannot read the picture back");
    return pixels;
}

void WindowDisplay::setIcon(SpriteId sprite) {
    if (sprite < 0 || sprite >= images_.sprites().size()) return;
    const SpriteInfo& info = images_.sprites()[sprite];
    const SurfaceHandle strip = readPngFile(images_.fileOf(sprite));
    // The first image is the strip's left end: the same rows, cut short.
    const SurfaceHandle first{SDL_CreateRGBSurfaceWithFormatFrom(strip->pixels, info.width, info.height, 32,
                                                                 strip->pitch, strip->format->format)};
    if (first) SDL_SetWindowIcon(window_.get(), first.get());
}

}  // namespace engine
