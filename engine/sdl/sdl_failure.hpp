#pragma once
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace engine {

// Error policy of the media layer: anything a person must fix (a missing or
// wrong image file, no video device, a screenshot that cannot be written)
// throws std::runtime_error whose message names the thing and the reason SDL
// or libpng gives.
// A draw that cannot show anything (alpha 0, zero scale, an empty part) is not
// an error: it draws nothing.
[[noreturn]] inline void throwSdlFailure(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace engine
