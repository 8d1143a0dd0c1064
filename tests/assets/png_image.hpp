#pragma once
#include <cstdint>
#include <filesystem>

#include "tools/artgen/cairo_handles.hpp"

namespace game::test {

struct Rgb {
    int red, green, blue;
};

// A PNG read back for inspection. Throws std::runtime_error when it cannot be read.
class PngImage {
public:
    explicit PngImage(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    // 0 (clear) to 255 (opaque); throws std::out_of_range outside the image.
    std::uint8_t alpha(int x, int y) const;
    // The colour of an opaque pixel, 0 to 255 a channel; throws like alpha().
    Rgb colour(int x, int y) const;

private:
    std::uint32_t pixel(int x, int y) const;

    artgen::SurfaceHandle surface_;
    int width_ = 0, height_ = 0, stride_ = 0;
    const unsigned char* data_ = nullptr;
};

// The share of pixels covered (alpha over half) in exactly one of two same-sized
// areas, out of those covered in either: 0 for the same silhouette, 1 for disjoint ones.
double silhouetteDifference(const PngImage& a, int aLeft, const PngImage& b, int bLeft, int width,
                            int height);

}  // namespace game::test
