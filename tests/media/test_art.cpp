/*
 * Makes the small pictures that the media tests draw and the helpers that judge the result. The
 * sprite table states the sizes, ArtFolder paints PNG files to match in a temporary folder, and
 * tests can call writePng themselves to replace one with another shape. pixelAt then reads a
 * colour back from a surface and looksLike compares it. The table and the sizes painted by
 * ArtFolder have to change together, because loading compares them.
 */
#include "tests/media/test_art.hpp"

#include <array>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/sdl/png_file.hpp"
#include "engine/sdl/sdl_handles.hpp"

namespace engine::test {
namespace {

// The position in this array is the sprite's id, so the order must match the constants block and
// bar.
constexpr std::array<engine::SpriteInfo, 2> sprites{{
    {"spr_block", -1, 2, 20, 10, 5, 2, {0, 0, 20, 10}},
    {"spr_bar", -1, 1, 40, 8, 0, 4, {0, 0, 40, 8}},
}};

std::filesystem::path makeFreshFolder() {
    std::random_device seed;
    // Two random numbers in the name keep test programs that run at the same time out of each
    // other's folders.
    const auto path = std::filesystem::temp_directory_path() /
                      ("media_tests-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace

const engine::SpriteTable& testSprites() {
    // Built at the first call, so it can be used even while other static objects are being
    // initialised.
    static const engine::SpriteTable table{sprites};
    return table;
}

void writePng(const std::filesystem::path& file, int width, int height, const Painter& paint) {
    const engine::SurfaceHandle image{
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!image) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const SDL_Color c = paint(x, y);
            // The pitch counts bytes and may include padding, so the row is found in bytes before
            // it is indexed by pixel.
            auto* row = static_cast<Uint8*>(image->pixels) + y * image->pitch;
            reinterpret_cast<Uint32*>(row)[x] = SDL_MapRGBA(image->format, c.r, c.g, c.b, c.a);
        }
    engine::writePngFile(*image, file);
}

ArtFolder::ArtFolder() : path_(makeFreshFolder()) {
    // Columns 0 to 9 are green, 10 to 19 yellow and 20 to 39 blue, so the second image is blue
    // throughout.
    writePng(path_ / "spr_block.png", 40, 10, [](int x, int) {
        if (x >= 20) return blue;
        return x < 10 ? green : yellow;
    });
    writePng(path_ / "spr_bar.png", 40, 8, [](int, int) { return white; });
    writePng(path_ / "pt_star.png", 64, 64, [](int, int) { return white; });
}

ArtFolder::~ArtFolder() { std::filesystem::remove_all(path_); }

std::string failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

SDL_Color pixelAt(const SDL_Surface& surface, int x, int y) {
    const int bytes = surface.format->BytesPerPixel;
    const auto* at = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * bytes;
    // SDL pixel values are in the machine's byte order. Three-byte pixels are put together by
    // hand, since a four-byte read would run into the next pixel: bytes 1, 2, 3 become 0x030201 on
    // a little-endian machine.
    Uint32 value = 0;
    if (bytes == 4)
        value = *reinterpret_cast<const Uint32*>(at);
    else if (bytes == 3)
        value = SDL_BYTEORDER == SDL_BIG_ENDIAN ? Uint32(at[0] << 16 | at[1] << 8 | at[2])
                                                : Uint32(at[0] | at[1] << 8 | at[2] << 16);
    else
        throw std::runtime_error("unexpected pixel size " + std::to_string(bytes));
    SDL_Color c;
    SDL_GetRGBA(value, surface.format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

testing::AssertionResult looksLike(SDL_Color actual, SDL_Color expected) {
    // Per channel and inclusive: 252 passes for 255 and 251 does not. Alpha is not compared.
    constexpr int noise = 3;
    const bool near = std::abs(actual.r - expected.r) <= noise &&
                      std::abs(actual.g - expected.g) <= noise &&
                      std::abs(actual.b - expected.b) <= noise;
    if (near) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel is " << actual << ", expected " << expected;
}

}  // namespace engine::test

// Uint8 is a character type, so without the casts a channel of 65 would print as the letter A.
std::ostream& operator<<(std::ostream& out, const SDL_Color& colour) {
    return out << "rgb(" << int(colour.r) << ", " << int(colour.g) << ", " << int(colour.b) << ")";
}
