#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::test {

// PNG files made byte by byte, so that a test can make any file, broken ones
// included, without the code it tests.
inline constexpr std::string_view pngSignature{"\x89PNG\r\n\x1a\n", 8};

enum PngColourType : std::uint8_t { grey = 0, rgb = 2, palette = 3, greyAlpha = 4, rgba = 6 };

struct PngHeader {
    std::uint32_t width, height;
    std::uint8_t depth;
    PngColourType colourType;
    bool interlaced = false;
};

std::string bigEndian32(std::uint32_t value);
// Length, type, data and the CRC that closes the chunk.
std::string pngChunk(std::string_view type, std::string_view data);
std::string pngHeaderChunk(const PngHeader& header);

// The 45-byte file that once hung the game's start-up: a header, then a bKGD
// chunk that claims 1,359,216,646 bytes.
std::string pngWithAChunkLongerThanTheFile();

// An RGBA file whose chunks and checksums are sound but whose pixels cannot be
// inflated: a stored deflate block whose length and its complement disagree.
std::string pngWithDamagedPixels(std::uint32_t width, std::uint32_t height);

// A whole file: signature, header, the given chunks (PLTE, tRNS, ...), the
// pixels and the end. pixels are the image's samples row by row as the header
// lays them out (8 or 16 bits deep, big-endian); they are stored uncompressed
// and, for an interlaced header, in Adam7's passes.
std::string pngFile(const PngHeader& header, std::string_view chunksBeforePixels,
                    std::string_view pixels);

}  // namespace engine::test
