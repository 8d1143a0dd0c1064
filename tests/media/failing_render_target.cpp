/*
 * Defines SDL_SetRenderTarget itself and lets a flag, set while a guard object lives, choose
 * between failing and forwarding.
 */
#include "tests/media/failing_render_target.hpp"

#include <dlfcn.h>

#include <SDL.h>

namespace engine::test {
namespace {
bool failing = false;
}  // namespace

FailingRenderTarget::FailingRenderTarget() { failing = true; }
FailingRenderTarget::~FailingRenderTarget() { failing = false; }

}  // namespace engine::test

extern "C" int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    using Real = int (*)(SDL_Renderer*, SDL_Texture*);
    // RTLD_NEXT looks past this definition to the next one; calling by name would recurse.
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_SetRenderTarget"));
    if (engine::test::failing) return SDL_SetError("the test fails every render target");
    return real(renderer, texture);
}
