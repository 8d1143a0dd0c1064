#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <SDL.h>

#include "engine/sdl/sdl_handles.hpp"

namespace engine {

// PNG images in and out of SDL surfaces, on libpng alone. A file is read whole
// into memory and decoded from there, so a file that ends early fails at once.
// Decoded images with an alpha channel (or a palette's transparency) are
// SDL_PIXELFORMAT_RGBA32 with straight alpha; opaque ones are
// SDL_PIXELFORMAT_ARGB8888, the view's format, whatever the file's colour type,
// depth or interlacing. Colour values are taken as stored
// unless the file names another gamma; a 16-bit file that names none counts as
// sRGB, as an 8-bit one does.
//
// Errors follow sdl_failure.hpp: a file that is not a PNG, is damaged, too large
// or cannot be read or written throws std::runtime_error, one line naming the
// file and the reason. libpng itself prints nothing.

// Art is at most a few megabytes; anything far larger is not an image of the game.
inline constexpr std::size_t maxPngFileBytes = std::size_t{64} << 20;
// The largest texture side common renderers take, and a pixel count that keeps
// a decoded image within 256 MiB whatever a small file claims.
inline constexpr int maxPngSide = 16384;
inline constexpr long long maxPngPixels = 64LL << 20;

struct ImageSize {
    int width = 0, height = 0;
};

SurfaceHandle readPngFile(const std::filesystem::path& file);
// A check of the file without decoding its pixels, cheap enough to make of all
// the art at start-up: the signature; the image header first and whole (a size
// within the limits, a bit depth its colour type allows, the one compression and
// filter method, no or Adam7 interlacing); every chunk inside the file and
// matching its checksum; a palette before the pixels of a palette image; pixels;
// the end chunk last. Gives the size the header names; what it passes fails to
// decode only when its compressed pixels themselves are damaged.
ImageSize checkPngFile(const std::filesystem::path& file);
// The PNG held in bytes; name says where it came from in error messages.
SurfaceHandle decodePng(std::string_view bytes, const std::string& name);

// The surface as an 8-bit RGBA PNG, for a caller that writes it its own way
// (such as the save folder's atomic write).
std::string encodePng(const SDL_Surface& image);
void writePngFile(const SDL_Surface& image, const std::filesystem::path& file);

}  // namespace engine
