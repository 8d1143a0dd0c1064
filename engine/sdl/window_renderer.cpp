/*
 * Settles how the window is drawn in two stages. The RendererKind is chosen first, from the hint
 * or the machine, because the window's flags depend on it; the renderer is then made to match. An
 * Accelerated choice is checked again once its renderer exists, and SDL's software renderer takes
 * over if that check fails.
 */
#include "engine/sdl/window_renderer.hpp"

#include <array>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {

constexpr unsigned glRenderer = 0x1F01;  // GL_RENDERER

bool hasRenderNode() {
#ifdef __linux__
    std::error_code ignored;
    // Without /dev/dri the iterator starts at its end, so the loop is skipped and the answer is
    // false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
#else
    return true;
#endif
}

// Mesa's and others' CPU rasterisers, by the names their GL_RENDERER strings carry.
bool namesACpuRasteriser(std::string_view name) {
    constexpr std::array<std::string_view, 5> cpu{"llvmpipe", "softpipe", "Software Rasterizer", "SWR",
                                                  "lavapipe"};
    for (const std::string_view word : cpu)
        if (name.find(word) != std::string_view::npos) return true;
    return false;
}

bool rasterisesOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Six letters also match "opengles2"; a renderer of another name is not asked for a GL string.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // glGetString answers for the current context, so this is asked just after the renderer is
    // made.
    const unsigned char* name = getString ? getString(glRenderer) : nullptr;
    return name && namesACpuRasteriser(reinterpret_cast<const char*>(name));
}

RendererHandle software(SDL_Window* window) {
    // Else SDL may blit the software frame through an OpenGL texture of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return RendererHandle{SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)};
}

}  // namespace

RendererKind preferredRenderer() {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return RendererKind::AsTheHintSays;
    return hasRenderNode() ? RendererKind::Accelerated : RendererKind::Software;
}

Uint32 windowFlagsFor(RendererKind kind) {
    return kind == RendererKind::Accelerated ? SDL_WINDOW_OPENGL : 0;
}

RendererHandle makeWindowRenderer(SDL_Window* window, RendererKind kind) {
    if (kind == RendererKind::Software) return software(window);
    const Uint32 flags =
        SDL_RENDERER_PRESENTVSYNC | (kind == RendererKind::Accelerated ? SDL_RENDERER_ACCELERATED : 0);
    RendererHandle renderer{SDL_CreateRenderer(window, -1, flags)};
    // Only Accelerated falls back: a driver chosen by the hint is kept even on the CPU, and its
    // failure is returned as null.
    if (kind == RendererKind::Accelerated && (!renderer || rasterisesOnTheCpu(renderer.get()))) {
        // SDL allows a window one renderer, so this one must go before the next is made.
        renderer.reset();
        return software(window);
    }
    return renderer;
}

bool presentWaitsForScreen(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace engine
