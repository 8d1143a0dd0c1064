#include "tests/assets/png_image.hpp"

#include <stdexcept>
#include <string>

namespace game::test {

PngImage::PngImage(const std::filesystem::path& file)
    : surface_(cairo_image_surface_create_from_png(file.c_str())) {
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read " + file.string());
    // Whatever the file held, cairo hands back 32-bit pixels with alpha in the top byte
    // (or 24-bit ones with none, which are opaque).
    width_ = cairo_image_surface_get_width(surface_.get());
    height_ = cairo_image_surface_get_height(surface_.get());
    stride_ = cairo_image_surface_get_stride(surface_.get());
    data_ = cairo_image_surface_get_data(surface_.get());
}

std::uint32_t PngImage::pixel(int x, int y) const {
    // A test reading past an image's edge would quietly read its neighbour in the strip.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the image");
    return reinterpret_cast<const std::uint32_t*>(data_ + y * stride_)[x];
}

std::uint8_t PngImage::alpha(int x, int y) const {
    const std::uint32_t p = pixel(x, y);
    if (cairo_image_surface_get_format(surface_.get()) != CAIRO_FORMAT_ARGB32) return 255;
    return static_cast<std::uint8_t>(p >> 24);
}

// Cairo keeps colours premultiplied by alpha, which leaves an opaque pixel's as they are.
Rgb PngImage::colour(int x, int y) const {
    const std::uint32_t p = pixel(x, y);
    return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
}

double silhouetteDifference(const PngImage& a, int aLeft, const PngImage& b, int bLeft, int width,
                            int height) {
    int either = 0, one = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool inA = a.alpha(aLeft + x, y) > 128, inB = b.alpha(bLeft + x, y) > 128;
            either += inA || inB;
            one += inA != inB;
        }
    return either == 0 ? 0 : double(one) / either;
}

}  // namespace game::test
