#include "engine/sdl/png_file.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <png.h>
#include <zlib.h>

#include "engine/sdl/sdl_failure.hpp"

namespace engine {
namespace {

constexpr std::size_t signatureBytes = 8;

[[noreturn]] void failRead(const std::string& name, const std::string& reason) {
    throw std::runtime_error("cannot read " + name + " as PNG: " + reason);
}

[[noreturn]] void failWrite(const std::string& name, const std::string& reason) {
    throw std::runtime_error("cannot write " + name + " as PNG: " + reason);
}

// libpng's state for one image, freed on every way out. The simplified API keeps
// libpng's errors and warnings in the image's message instead of printing them.
struct PngImage {
    png_image image{};
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

// Files go through C's streams, which set errno when they fail; iostreams promise no reason.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string reasonNow() { return std::strerror(errno); }

std::string readWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) failRead(file.string(), error.message());
    if (size > maxPngFileBytes)
        failRead(file.string(), "larger than " + std::to_string(maxPngFileBytes >> 20) + " MiB");
    const FileHandle in{std::fopen(file.c_str(), "rb")};
    if (!in) failRead(file.string(), reasonNow());
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, in.get()) != size)
        failRead(file.string(), std::ferror(in.get()) ? reasonNow() : "the file ended while it was being read");
    return bytes;
}

void checkSignature(std::string_view bytes, const std::string& name) {
    if (bytes.empty()) failRead(name, "the file is empty");
    if (bytes.size() < signatureBytes ||
        png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, signatureBytes) != 0)
        failRead(name, "not a PNG file (no PNG signature)");
}

// Checked before the pixels are allocated: a file of a few bytes can claim any size.
void checkDimensions(const png_image& image, const std::string& name) {
    const long long pixels = static_cast<long long>(image.width) * image.height;
    if (image.width <= maxPngSide && image.height <= maxPngSide && pixels <= maxPngPixels) return;
    failRead(name, "its " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                       " pixels exceed the limit of " + std::to_string(maxPngSide) +
                       " a side, " + std::to_string(maxPngPixels) + " in all");
}

// The surface layouts libpng takes as they are, by SDL's byte-order names; a
// surface of any other layout is converted to RGBA first.
struct DirectFormat {
    Uint32 sdl;
    png_uint_32 png;
};
constexpr DirectFormat directFormats[] = {
    {SDL_PIXELFORMAT_RGBA32, PNG_FORMAT_RGBA},
    {SDL_PIXELFORMAT_BGRA32, PNG_FORMAT_BGRA},
    {SDL_PIXELFORMAT_ARGB32, PNG_FORMAT_ARGB},
    {SDL_PIXELFORMAT_ABGR32, PNG_FORMAT_ABGR},
};

std::optional<png_uint_32> directFormat(Uint32 sdlFormat) {
    for (const DirectFormat& f : directFormats)
        if (f.sdl == sdlFormat) return f.png;
    return std::nullopt;
}

// Opaque art decodes in the format the view is composed in, so that an unblended
// copy of it moves whole rows instead of reordering every pixel's bytes.
Uint32 decodedFormat(const png_image& image) {
    return (image.format & PNG_FORMAT_FLAG_ALPHA) != 0 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_ARGB8888;
}

std::vector<Uint8> convertToRgba(const SDL_Surface& image, const std::string& name) {
    std::vector<Uint8> rgba(static_cast<std::size_t>(image.w) * image.h * 4);
    if (SDL_ConvertPixels(image.w, image.h, image.format->format, image.pixels, image.pitch,
                          SDL_PIXELFORMAT_RGBA32, rgba.data(), image.w * 4) != 0)
        throwSdlFailure("cannot convert " + name + " to RGBA");
    return rgba;
}

std::string encode(const SDL_Surface& image, const std::string& name) {
    std::vector<Uint8> converted;
    const void* pixels = image.pixels;
    int pitch = image.pitch;
    PngImage png;
    png.image.width = static_cast<png_uint_32>(image.w);
    png.image.height = static_cast<png_uint_32>(image.h);
    // Pictures of the screen are written while the game runs: speed over size.
    png.image.flags |= PNG_IMAGE_FLAG_FAST;
    if (const auto format = directFormat(image.format->format)) {
        png.image.format = *format;
    } else {
        converted = convertToRgba(image, name);
        pixels = converted.data();
        pitch = image.w * 4;
        png.image.format = PNG_FORMAT_RGBA;
    }
    // Room for the worst case, so libpng compresses once and never runs out.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png.image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png.image, bytes.data(), &size, 0, pixels, pitch, nullptr))
        failWrite(name, png.image.message);
    bytes.resize(size);
    return bytes;
}

png_uint_32 bigEndian(std::string_view bytes, std::size_t at) {
    return png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data() + at));
}

struct Chunk {
    std::string_view type, data;
};

// The chunk at `at`, or a failure naming what is wrong with it.
Chunk chunkAt(std::string_view bytes, std::size_t at, const std::string& name) {
    if (bytes.size() - at < 12) failRead(name, "the file ends inside a chunk");
    const png_uint_32 length = bigEndian(bytes, at);
    if (length > bytes.size() - at - 12) failRead(name, "a chunk runs past the end of the file");
    const Chunk chunk{bytes.substr(at + 4, 4), bytes.substr(at + 8, length)};
    const auto* typeAndData = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
    if (crc32(0, typeAndData, length + 4) != bigEndian(bytes, at + 8 + length))
        failRead(name, "the " + std::string(chunk.type) + " chunk is damaged (checksum)");
    return chunk;
}

// The colour types (0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA) and the
// bit depths each allows; 0 fills the places a type leaves, as no depth is 0.
struct ColourType {
    int code;
    std::array<int, 5> depths;
};
const ColourType colourTypes[] = {
    {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}},
};

bool depthFits(int colourType, int depth) {
    for (const ColourType& type : colourTypes)
        if (type.code == colourType) return depth != 0 && std::ranges::find(type.depths, depth) != type.depths.end();
    return false;
}

// Everything after the size in the image header: what the decoder would refuse.
void checkHeaderFields(std::string_view header, const std::string& name) {
    const int depth = static_cast<unsigned char>(header[8]), colourType = static_cast<unsigned char>(header[9]);
    if (!depthFits(colourType, depth))
        failRead(name, "a bit depth of " + std::to_string(depth) + " with colour type " + std::to_string(colourType));
    if (header[10] != 0 || header[11] != 0) failRead(name, "an unknown compression or filter method");
    if (header[12] != 0 && header[12] != 1) failRead(name, "an unknown interlace method");
}

}  // namespace

ImageSize checkPngFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    const std::string bytes = readWholeFile(file);
    checkSignature(bytes, name);
    std::size_t at = signatureBytes;
    const Chunk header = chunkAt(bytes, at, name);
    if (header.type != "IHDR" || header.data.size() != 13) failRead(name, "no image header after the signature");
    const png_uint_32 width = bigEndian(header.data, 0), height = bigEndian(header.data, 4);
    if (width == 0 || height == 0 || width > maxPngSide || height > maxPngSide)
        failRead(name, "it claims " + std::to_string(width) + "x" + std::to_string(height) + " pixels");
    checkHeaderFields(header.data, name);
    const bool needsPalette = header.data[9] == 3;
    bool palette = false, pixels = false;
    for (Chunk chunk = header; chunk.type != "IEND"; chunk = chunkAt(bytes, at, name)) {
        palette = palette || chunk.type == "PLTE";
        if (chunk.type == "IDAT" && needsPalette && !palette) failRead(name, "no palette before the pixels");
        pixels = pixels || chunk.type == "IDAT";
        at += chunk.data.size() + 12;
    }
    if (!pixels) failRead(name, "no pixels (no IDAT chunk)");
    return {static_cast<int>(width), static_cast<int>(height)};
}

SurfaceHandle readPngFile(const std::filesystem::path& file) {
    return decodePng(readWholeFile(file), file.string());
}

SurfaceHandle decodePng(std::string_view bytes, const std::string& name) {
    checkSignature(bytes, name);
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()))
        failRead(name, png.image.message);
    checkDimensions(png.image, name);
    // Art tools write 16-bit samples as sRGB too; libpng alone would take them
    // for linear light.
    png.image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    const Uint32 format = decodedFormat(png.image);
    png.image.format = *directFormat(format);
    SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(png.image.width),
                                                         static_cast<int>(png.image.height), 32, format)};
    if (!surface) throwSdlFailure("cannot make a surface for " + name);
    if (!png_image_finish_read(&png.image, nullptr, surface->pixels, surface->pitch, nullptr))
        failRead(name, png.image.message);
    return surface;
}

std::string encodePng(const SDL_Surface& image) {
    return encode(image, "a " + std::to_string(image.w) + "x" + std::to_string(image.h) + " image");
}

void writePngFile(const SDL_Surface& image, const std::filesystem::path& file) {
    // Opened first, so a folder that is not there fails before the slow part.
    FileHandle out{std::fopen(file.c_str(), "wb")};
    if (!out) failWrite(file.string(), reasonNow());
    const std::string bytes = encode(image, file.string());
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() || std::fflush(out.get()) != 0)
        failWrite(file.string(), reasonNow());
    if (std::fclose(out.release()) != 0) failWrite(file.string(), reasonNow());
}

}  // namespace engine
