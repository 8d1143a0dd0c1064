/*
 * Builds PNG files from their bytes up, with a CRC, an Adler-32 and a zlib stream of its own.
 * pngFile lays the samples out in rows, by Adam7 passes if asked, wraps them in stored blocks and
 * puts the chunks in order; the broken files reuse the same pieces, so that only the intended part
 * is wrong.
 */
#include "tests/media/png_bytes.hpp"

#include <algorithm>

namespace engine::test {
namespace {

// The CRC-32 of ISO 3309 that ends every chunk.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        // 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise, so the
        // constant is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t adler32(std::string_view bytes) {
    std::uint32_t a = 1, b = 0;
    for (const unsigned char byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string storedZlib(std::string_view data) {
    // Taken before the loop, which eats data from the front.
    const std::uint32_t check = adler32(data);
    std::string out("\x78\x01", 2);
    // Runs at least once, because even empty data needs a block marked last. A block's length has
    // 16 bits, so 70000 bytes become one block of 65535 and a last one of 4465.
    do {
        const auto size = static_cast<std::uint16_t>(std::min<std::size_t>(data.size(), 65535));
        const bool last = size == data.size();
        const auto notSize = static_cast<std::uint16_t>(~size);
        // Lengths within deflate are little-endian, unlike the checksum at the end and the numbers
        // in PNG chunks.
        out += {char(last), char(size & 0xFF), char(size >> 8), char(notSize & 0xFF),
                char(notSize >> 8)};
        out += data.substr(0, size);
        data.remove_prefix(size);
    } while (!data.empty());
    return out + bigEndian32(check);
}

int channels(PngColourType type) {
    switch (type) {
        case grey: case palette: return 1;
        case greyAlpha: return 2;
        case rgb: return 3;
        case rgba: return 4;
    }
    return 0;
}

// Where each of Adam7's passes starts, and how far it steps across and down.
struct Pass {
    std::uint32_t x0, y0, dx, dy;
};
constexpr Pass adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
constexpr Pass wholeImage{0, 0, 1, 1};

// The rows of one pass, each after its filter byte (0: none). A pass that
// takes no column has no rows at all.
std::string passRows(const PngHeader& header, std::string_view pixels, const Pass& pass) {
    // Comes out right only for pixels of whole bytes: 16-bit RGBA gives 4 * 16 / 8 = 8, while
    // 1-bit grey would give 0.
    const std::size_t pixelBytes = std::size_t(channels(header.colourType)) * header.depth / 8;
    const std::size_t rowBytes = pixelBytes * header.width;
    std::string out;
    for (std::uint32_t y = pass.y0; y < header.height; y += pass.dy) {
        std::string row;
        for (std::uint32_t x = pass.x0; x < header.width; x += pass.dx)
            row += pixels.substr(y * rowBytes + x * pixelBytes, pixelBytes);
        // A filter byte without pixels would shift all that follows. An image 4 wide has no column
        // in the second pass, which starts at x 4.
        if (!row.empty()) out += '\0' + row;
    }
    return out;
}

}  // namespace

std::string bigEndian32(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16 & 0xFF), char(value >> 8 & 0xFF),
            char(value & 0xFF)};
}

std::string pngChunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type) + std::string(data);
    // The length counts the data alone, but the CRC covers the type as well.
    return bigEndian32(static_cast<std::uint32_t>(data.size())) + body + bigEndian32(crc32(body));
}

std::string pngHeaderChunk(const PngHeader& header) {
    const std::string fields = bigEndian32(header.width) + bigEndian32(header.height) +
                               std::string{char(header.depth), char(header.colourType), 0, 0,
                                           char(header.interlaced)};
    return pngChunk("IHDR", fields);
}

std::string pngWithAChunkLongerThanTheFile() {
    return std::string(pngSignature) + pngHeaderChunk({1, 1, 8, rgb}) + bigEndian32(1359216646) +
           "bKGD" + std::string(4, '\0');
}

std::string pngFile(const PngHeader& header, std::string_view chunksBeforePixels,
                    std::string_view pixels) {
    std::string rows;
    if (header.interlaced)
        for (const Pass& pass : adam7) rows += passRows(header, pixels, pass);
    else
        rows = passRows(header, pixels, wholeImage);
    return std::string(pngSignature) + pngHeaderChunk(header) + std::string(chunksBeforePixels) +
           pngChunk("IDAT", storedZlib(rows)) + pngChunk("IEND", "");
}

std::string pngWithDamagedPixels(std::uint32_t width, std::uint32_t height) {
    // The block gives its length as 16 and the complement as 16 too, where 0xFFEF would belong.
    // pngChunk still adds a correct CRC, so only inflating finds the damage.
    return std::string(pngSignature) + pngHeaderChunk({width, height, 8, rgba}) +
           pngChunk("IDAT", std::string("\x78\x01\x01\x10\x00\x10\x00", 7)) + pngChunk("IEND", "");
}

}  // namespace engine::test
