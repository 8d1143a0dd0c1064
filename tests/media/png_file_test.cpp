/*
 * Tests reading, checking and writing PNG files, mostly through tables of cases. Bad files must
 * fail with a one-line message naming the file, good ones must decode to known colours, and
 * painted surfaces must survive being written and read back. Files that the decoder refuses must
 * also fail checkPngFile, the cheaper-looking door that runs at start-up, and failed writes must
 * give the system's reason. The input files are built by the helpers of png_bytes, so a fault
 * shared by the engine's reader and writer cannot hide itself.
 */
#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdl/png_file.hpp"
#include "tests/media/png_bytes.hpp"
#include "tests/media/test_art.hpp"
#include "tests/platform/temporary_folder.hpp"

namespace engine::test {
namespace {

using namespace std::string_view_literals;
using Rgba = std::array<int, 4>;

// Reads through pixelAt, so surfaces of different formats can be compared by colour. The order,
// row by row from the top, is the one the expected lists use.
std::vector<Rgba> rgbaPixels(const SDL_Surface& image) {
    std::vector<Rgba> pixels;
    for (int y = 0; y < image.h; ++y)
        for (int x = 0; x < image.w; ++x) {
            const SDL_Color c = pixelAt(image, x, y);
            pixels.push_back({c.r, c.g, c.b, c.a});
        }
    return pixels;
}

// A small opaque RGBA picture, whole in 16x16, for cutting and damaging.
std::string goodFile() {
    std::string pixels;
    for (int i = 0; i < 16 * 16; ++i) pixels += {char(i), char(3 * i), char(7 * i), '\xff'};
    return pngFile({16, 16, 8, rgba}, "", pixels);
}

// Inverts all eight bits of one byte, so the byte is certain to change. at must lie within bytes.
std::string withByteFlipped(std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(~bytes[at]);
    return bytes;
}

// The IHDR's CRC is bytes 29 to 32 of a file, counting from 0.
constexpr std::size_t headerCrcByte = 30;

struct BadFile {
    const char* name;
    // Puts the bad thing at the given path, or leaves the path empty for the missing file.
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;  // a part of the message that says what is wrong, or ""
};

// GoogleTest finds PrintTo through the type of its argument, so it has to stay in the namespace of
// BadFile.
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

// The lambda keeps its own copy of the bytes, since it runs long after the string passed in here
// is gone.
std::function<void(const std::filesystem::path&)> holding(const std::string& bytes) {
    return [bytes](const std::filesystem::path& file) { writeFile(file, bytes); };
}

// The reasons make sure that each file fails for its own fault. The huge image, for one, must be
// refused by the size in its header, as the message has to quote it, and not by its empty pixel
// data. The literals ending in sv keep their zero bytes, at which an ordinary C string would be
// cut.
const std::vector<BadFile> badFiles{
    // A reader that ignores short reads loops on this one for ever.
    {"ChunkLongerThanTheFile", holding(pngWithAChunkLongerThanTheFile()), "end of data"},
    {"Truncated", holding(goodFile().substr(0, goodFile().size() / 2)), "end of data"},
    {"Empty", holding(""), "empty"},
    {"SvgText",
     holding("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" "
             "height=\"8\"/>\n"),
     "signature"},
    {"XcfHeader", holding(std::string("gimp xcf v011\0\0\0\0\x10\0\0\0\x10"sv)), "signature"},
    {"JpegHeader", holding(std::string("\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01"sv)),
     "signature"},
    {"HeaderWithABadCrc", holding(withByteFlipped(goodFile(), headerCrcByte)), "CRC"},
    {"HugeDimensions",
     holding(std::string(pngSignature) + pngHeaderChunk({100000, 100000, 8, rgba}) +
             pngChunk("IDAT", "") + pngChunk("IEND", "")),
     "100000x100000"},
    {"Missing", [](const std::filesystem::path&) {}, "No such file"},
    {"AFolder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
     "directory"},
    {"LargerThanTheLimit",
     [](const std::filesystem::path& file) {
         writeFile(file, goodFile());
         // Grows a good file to one byte over the limit, the smallest size to be refused. Its
         // beginning is still a valid picture, so a reader that skipped the size check could
         // accept it.
         std::filesystem::resize_file(file, engine::maxPngFileBytes + 1);
     },
     "MiB"},
};

class BadPngFile : public testing::TestWithParam<BadFile> {};

TEST_P(BadPngFile, FailsWithOneLineNamingTheFileAndPrintsNothing) {
    const TemporaryFolder folder;
    const auto file = folder.path() / (std::string(GetParam().name) + ".png");
    GetParam().make(file);
    // Starts after the file is made, so that only the reader's output counts. libpng by default
    // prints its warnings and errors to stderr.
    testing::internal::CaptureStderr();
    std::string message;
    try {
        engine::readPngFile(file);
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // An empty message means that nothing was thrown, and then the checks below have nothing to
    // look at.
    ASSERT_FALSE(message.empty()) << "read a bad file";
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Png, BadPngFile, testing::ValuesIn(badFiles),
                         [](const auto& test) { return std::string(test.param.name); });

struct GoodFile {
    const char* name;
    std::string png;
    std::vector<Rgba> expected;  // row by row
    Uint32 format = SDL_PIXELFORMAT_RGBA32;  // straight alpha; opaque files come in the view's format
};

void PrintTo(const GoodFile& c, std::ostream* out) { *out << c.name; }

// Takes ints so that values above 127 can be written plainly; each keeps only its low 8 bits.
std::string byteString(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) out += static_cast<char>(v);
    return out;
}

// 5x5 touches every one of Adam7's seven passes; each pixel its own colour.
GoodFile interlaced() {
    GoodFile c{"Interlaced", "", {}};
    std::string pixels;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            // Stays within a byte throughout: the last pixel, at (4, 4), is {200, 200, 80, 211}.
            // The pixels are given in plain row order here, and pngFile sorts them into passes.
            const Rgba p{50 * x, 50 * y, 10 * (x + y), 255 - 10 * x - y};
            pixels += byteString({p[0], p[1], p[2], p[3]});
            c.expected.push_back(p);
        }
    c.png = pngFile({5, 5, 8, rgba, true}, "", pixels);
    return c;
}

// Colours are worked out by hand from the samples. The palette has four entries but tRNS only
// three alphas, so the fourth stays opaque. A 16-bit sample of 0x8080 is 128 * 257 and must give
// 128. In the damaged text chunk, length, type and ten bytes of data take bytes 0 to 17, so byte
// 20 falls in the CRC and the text itself is untouched.
const std::vector<GoodFile> goodFiles{
    {"PaletteWithTransparency",
     pngFile({2, 2, 8, palette},
             pngChunk("PLTE", byteString({255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255})) +
                 pngChunk("tRNS", byteString({255, 128, 0})),
             byteString({0, 1, 2, 3})),
     {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {255, 255, 255, 255}}},
    {"Grey", pngFile({2, 2, 8, grey}, "", byteString({0, 64, 200, 255})),
     {{0, 0, 0, 255}, {64, 64, 64, 255}, {200, 200, 200, 255}, {255, 255, 255, 255}},
     SDL_PIXELFORMAT_ARGB8888},
    {"GreyWithAlpha", pngFile({2, 2, 8, greyAlpha}, "", byteString({10, 0, 100, 128, 200, 255, 255, 50})),
     {{10, 10, 10, 0}, {100, 100, 100, 128}, {200, 200, 200, 255}, {255, 255, 255, 50}}},
    {"Rgb", pngFile({2, 1, 8, rgb}, "", byteString({1, 2, 3, 250, 251, 252})),
     {{1, 2, 3, 255}, {250, 251, 252, 255}},
     SDL_PIXELFORMAT_ARGB8888},
    // Samples of n * 257: exactly n in 8 bits, however they are cut.
    {"Rgba16Bit",
     pngFile({2, 1, 16, rgba}, "",
             byteString({0xff, 0xff, 0, 0, 0x80, 0x80, 0xff, 0xff, 0x12, 0x12, 0x34, 0x34, 0x56, 0x56,
                    0x78, 0x78})),
     {{255, 0, 128, 255}, {0x12, 0x34, 0x56, 0x78}}},
    // A damaged text chunk is libpng's to warn about; the picture still loads, silently.
    {"TextChunkWithABadCrc",
     pngFile({1, 1, 8, rgba}, withByteFlipped(pngChunk("tEXt", std::string("Comment\0hi"sv)), 20),
             byteString({9, 8, 7, 6})),
     {{9, 8, 7, 6}}},
    interlaced(),
};

class GoodPngFile : public testing::TestWithParam<GoodFile> {};

TEST_P(GoodPngFile, DecodesToItsColours) {
    testing::internal::CaptureStderr();
    const engine::SurfaceHandle image = engine::decodePng(GetParam().png, GetParam().name);
    // Silence is part of the result: the damaged text chunk must load without a warning on stderr.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(image->format->format, GetParam().format);
    EXPECT_EQ(image->w * image->h, static_cast<int>(GetParam().expected.size()));
    EXPECT_EQ(rgbaPixels(*image), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Png, GoodPngFile, testing::ValuesIn(goodFiles),
                         [](const auto& test) { return std::string(test.param.name); });

// Odd width, so a 24-bit surface has padding at the end of each row.
constexpr int roundTripWidth = 7, roundTripHeight = 5;

engine::SurfaceHandle paintedSurface(Uint32 format) {
    engine::SurfaceHandle image{
        SDL_CreateRGBSurfaceWithFormat(0, roundTripWidth, roundTripHeight, 32, format)};
    if (!image) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < image->h; ++y)
        for (int x = 0; x < image->w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            // SDL_FillRect takes a value already in the surface's format, so filling one pixel at
            // a time works for 3 and 4 bytes a pixel alike. The colours fit in a byte: the largest
            // x and y, 6 and 4, give 180, 160, 24 and an alpha of 131.
            SDL_FillRect(image.get(), &pixel,
                         SDL_MapRGBA(image->format, Uint8(30 * x), Uint8(40 * y), Uint8(x * y),
                                     Uint8(255 - 20 * x - y)));
        }
    return image;
}

class PngRoundTrip : public testing::TestWithParam<Uint32> {};

TEST_P(PngRoundTrip, WrittenPixelsReadBackTheSame) {
    const engine::SurfaceHandle original = paintedSurface(GetParam());
    const engine::SurfaceHandle copy = engine::decodePng(engine::encodePng(*original), "copy");
    // Compares colours, not formats. RGB24 has no room for the painted alpha, so the original
    // itself reads back as opaque there and the copy has to match that.
    EXPECT_EQ(rgbaPixels(*copy), rgbaPixels(*original));
}

// The screenshot's layout (ARGB8888), libpng's own (RGBA32), and one converted first.
INSTANTIATE_TEST_SUITE_P(Png, PngRoundTrip,
                         testing::Values(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32,
                                         SDL_PIXELFORMAT_RGB24),
                         [](const auto& test) {
                             // Keeps what follows the last underscore, such as ARGB8888.
                             // SDL_PIXELFORMAT_RGBA32 is an alias for a format that depends on
                             // byte order, so its test is called ABGR8888 on a little-endian
                             // machine.
                             std::string name = SDL_GetPixelFormatName(test.param);
                             return name.substr(name.rfind('_') + 1);
                         });

TEST(PngFile, WrittenFileReadsBackTheSame) {
    const TemporaryFolder folder;
    const engine::SurfaceHandle original = paintedSurface(SDL_PIXELFORMAT_ARGB8888);
    engine::writePngFile(*original, folder.path() / "copy.png");
    // The surface read back is a temporary that lives until rgbaPixels has copied its colours out.
    EXPECT_EQ(rgbaPixels(*engine::readPngFile(folder.path() / "copy.png")), rgbaPixels(*original));
}

// Headers and files whose chunks are all sound that libpng refuses to decode:
// the start-up check must refuse them too, not leave them to fail during play.
struct RefusedFile {
    const char* name;
    std::string png;
    const char* reason;
};

void PrintTo(const RefusedFile& c, std::ostream* out) { *out << c.name; }

// An 8x8 header with these bytes after its size: depth, colour type, compression,
// filter, interlace; then stored pixels that fit an 8-bit RGBA image, and the end.
std::string withHeaderFields(std::initializer_list<int> fields) {
    // Width, height and the five fields make the 13 bytes of an IHDR, so fields must hold five
    // values. pngChunk gives them a correct CRC, which leaves the field values as the only fault.
    const std::string header = bigEndian32(8) + bigEndian32(8) + byteString(fields);
    const std::string rgbaFile = pngFile({8, 8, 8, rgba}, "", std::string(8 * 8 * 4, '\x40'));
    // find gives the place of the chunk's type, and its length stands in the four bytes before.
    // Cutting there keeps the whole IDAT and the IEND after it.
    const std::size_t pixels = rgbaFile.find("IDAT") - 4;
    return std::string(pngSignature) + pngChunk("IHDR", header) + rgbaFile.substr(pixels);
}

// The first six files differ from a sound one only in the header. The last two have a good header
// but lack a chunk that decoding needs, so a check of the header alone would pass them.
const std::vector<RefusedFile> refusedFiles{
    {"RgbaOfSevenBits", withHeaderFields({7, rgba, 0, 0, 0}), "bit depth of 7"},
    {"PaletteOfSixteenBits", withHeaderFields({16, palette, 0, 0, 0}), "bit depth of 16"},
    {"ColourTypeFive", withHeaderFields({8, 5, 0, 0, 0}), "colour type 5"},
    {"UnknownCompression", withHeaderFields({8, rgba, 1, 0, 0}), "compression"},
    {"UnknownFilterMethod", withHeaderFields({8, rgba, 0, 1, 0}), "filter"},
    {"UnknownInterlace", withHeaderFields({8, rgba, 0, 0, 2}), "interlace"},
    {"PaletteImageWithoutAPalette", pngFile({2, 2, 8, palette}, "", byteString({0, 0, 0, 0})), "palette"},
    {"NoPixels", std::string(pngSignature) + pngHeaderChunk({8, 8, 8, rgba}) + pngChunk("IEND", ""), "IDAT"},
};

class RefusedPngFile : public testing::TestWithParam<RefusedFile> {};

TEST_P(RefusedPngFile, FailsTheStartUpCheckAsItFailsToDecode) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "refused.png";
    writeFile(file, GetParam().png);
    // Proves first that the decoder refuses the file. If it came to accept it, the start-up check
    // would have no reason to fail, and the case should go.
    EXPECT_NE(failureOf([&] { engine::readPngFile(file); }), "") << "the decoder takes it: no case";
    const std::string message = failureOf([&] { engine::checkPngFile(file); });
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Png, RefusedPngFile, testing::ValuesIn(refusedFiles),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PngFile, TheStartUpCheckPassesEveryColourTypeDepthAndInterlacingTheDecoderTakes) {
    const TemporaryFolder folder;
    for (const GoodFile& good : goodFiles) {
        // Stricter than libpng on purpose: a damaged chunk of any kind means a damaged file.
        if (good.name == std::string("TextChunkWithABadCrc")) continue;
        // Each file overwrites the one before, which is why a failure has to print the case's
        // name.
        writeFile(folder.path() / "good.png", good.png);
        EXPECT_NO_THROW(engine::checkPngFile(folder.path() / "good.png")) << good.name;
    }
}

struct WriteFailure {
    const char* name;
    // Prepares the folder if need be and returns the path to write to, which may lie outside it.
    std::function<std::filesystem::path(const std::filesystem::path& folder)> place;
    const char* reason;  // the system's own words
};

void PrintTo(const WriteFailure& c, std::ostream* out) { *out << c.name; }

// The first two fail when the file is opened. /dev/full opens well and refuses the bytes, and as
// the picture is small, a buffered writer may learn of it only on flushing or closing.
const std::vector<WriteFailure> writeFailures{
    {"IntoAMissingFolder", [](const auto& folder) { return folder / "missing" / "shot.png"; },
     "No such file or directory"},
    {"OverAFolder",
     [](const auto& folder) {
         std::filesystem::create_directory(folder / "shot.png");
         return folder / "shot.png";
     },
     "Is a directory"},
    {"OntoAFullDevice", [](const auto&) { return std::filesystem::path("/dev/full"); }, "No space left on device"},
};

class PngWriteFailure : public testing::TestWithParam<WriteFailure> {};

TEST_P(PngWriteFailure, NamesTheFileAndTheSystemsReason) {
    const TemporaryFolder folder;
    // Runs before the write, as one case has to put a folder where the file would go.
    const std::filesystem::path file = GetParam().place(folder.path());
    const engine::SurfaceHandle image = paintedSurface(SDL_PIXELFORMAT_ARGB8888);
    const std::string message = failureOf([&] { engine::writePngFile(*image, file); });
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Png, PngWriteFailure, testing::ValuesIn(writeFailures),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine::test
