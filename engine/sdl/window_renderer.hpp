#pragma once
#include <SDL.h>

#include "engine/sdl/sdl_handles.hpp"

namespace engine {

// Which of SDL's renderers draws into the window. Without a graphics card the
// only OpenGL is a rasteriser on the CPU (Mesa's llvmpipe): it starts a pool of
// threads and tens of megabytes for what SDL's own software renderer draws
// cheaper, so that one is taken there. A GPU keeps the accelerated renderer,
// and SDL_RENDER_DRIVER, when set, chooses as SDL documents.
enum class RendererKind { Software, Accelerated, AsTheHintSays };

// The kind to try first, from the hint and the machine: on Linux, no GPU render
// node (/dev/dri/renderD*) means no accelerated OpenGL.
RendererKind preferredRenderer();

// The window flags the kind needs, so that SDL never has to re-create the window.
Uint32 windowFlagsFor(RendererKind kind);

// A renderer of the kind for the window, falling back to the software one when
// the accelerated one cannot be made or rasterises on the CPU. Presents of an
// accelerated renderer wait for the screen. Null when none can be made.
RendererHandle makeWindowRenderer(SDL_Window* window, RendererKind kind);

// True when presenting waits for the screen's refresh.
bool presentWaitsForScreen(SDL_Renderer* renderer);

}  // namespace engine
