/*
 * Builds WAV files from strings of bytes and checks what the reading code accepts, what it refuses
 * and how it words the refusal. Small helpers nest into each other: numbers into chunk bodies,
 * bodies into chunks, chunks into a RIFF file whose size field is right. A malformed case changes
 * one thing in that chain and names a piece of the expected message. The stream tests then read
 * parts of a valid file, and finally harm the file while the stream has it open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/wav_file.hpp"
#include "tests/sound/file_harm.hpp"
#include "tests/platform/temporary_folder.hpp"

namespace engine::test {
namespace {

using engine::WavError;

// Files are built byte by byte here, so each case shows the one thing wrong with it.
std::string le(std::uint32_t value, int bytes) {
    // Lowest byte first, as RIFF stores its numbers: le(44100, 4) gives the bytes 44 ac 00 00 in
    // hex. Bits above the bytes asked for are dropped.
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xffu);
    return out;
}

// The declared size is written as given, even where it disagrees with the body, so that a chunk
// can claim more than the file holds.
std::string chunkSized(const std::string& id, std::uint32_t declared, const std::string& body) {
    return id + le(declared, 4) + body;
}

std::string chunk(const std::string& id, const std::string& body) {
    // RIFF starts chunks at even offsets. The pad byte follows an odd body but is not counted in
    // the size: "odd" declares 3 bytes and takes up 12 with its header and pad.
    const std::string pad = body.size() % 2 ? std::string(1, '\0') : "";
    return chunkSized(id, static_cast<std::uint32_t>(body.size()), body + pad);
}

std::string fmtBody(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits) {
    // Bytes per frame, so 16-bit stereo gives 2 * 16 / 8 = 4 and a byte rate of 176400 at 44100
    // Hz. Both fields are derived, so a case that changes rate, bits or channels stays consistent
    // in the rest. The body is 16 bytes long.
    const std::uint32_t block = channels * bits / 8;
    return le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * block, 4) + le(block, 2) + le(bits, 2);
}

std::string fmt(std::uint32_t channels) { return chunk("fmt ", fmtBody(1, channels, 44100, 16)); }

std::string pcm(const std::vector<std::int16_t>& samples) {
    std::string out;
    // Negative samples are stored as two's complement: -2 becomes the bytes fe ff.
    for (std::int16_t s : samples) out += le(static_cast<std::uint16_t>(s), 2);
    return out;
}

std::string riff(const std::string& chunks) {
    // The size field counts "WAVE" and the chunks, but not itself or the "RIFF" before it, so it
    // is 8 less than the length of the file.
    return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// Holds both ends of the 16-bit range, so a slip in sign or width would show.
const std::vector<std::int16_t> mono = {1, -2, 32767, -32768, 300};
// 12 + 24 + 8 + 10 = 54 bytes. It has to stand above the table of bad files, which cuts and
// extends it while it is being initialized.
const std::string validMono = riff(fmt(1) + chunk("data", pcm(mono)));

struct BadFile {
    const char* name;
    std::string bytes;
    // A part of the message, not all of it.
    const char* problem;
};

// Sizes are worked out by the helpers, so a file fails for the reason its row names. A declared
// 0xfffffff0 plus the 8 bytes it leaves out gives the 4294967288 in the message. WrongBlockSize
// keeps the first 12 bytes of a good fmt body and writes 4 where mono needs 2. Three samples make
// 6 bytes, one and a half stereo frames. Unprintable bytes of a chunk's id appear as question
// marks.
const BadFile badFiles[] = {
    {"Empty", "", "not a RIFF/WAVE file"},
    {"NotRiff", "RIFX" + validMono.substr(4), "not a RIFF/WAVE file"},
    {"NotWave", "RIFF" + le(4, 4) + "AVI ", "not a RIFF/WAVE file"},
    {"Truncated", validMono.substr(0, validMono.size() - 3), "truncated or padded: its RIFF header says 54 bytes, the file has 51"},
    {"TrailingBytes", validMono + "xx", "truncated or padded"},
    {"HugeRiffSize", "RIFF" + le(0xfffffff0u, 4) + validMono.substr(8), "its RIFF header says 4294967288 bytes"},
    {"FloatSamples", riff(chunk("fmt ", fmtBody(3, 1, 44100, 32)) + chunk("data", pcm(mono))), "not integer PCM (format tag 3)"},
    {"EightBit", riff(chunk("fmt ", fmtBody(1, 1, 44100, 8)) + chunk("data", "abcd")), "8-bit samples, not 16-bit"},
    {"OtherRate", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", pcm(mono))), "22050 Hz, not 44100 Hz"},
    {"ThreeChannels", riff(chunk("fmt ", fmtBody(1, 3, 44100, 16)) + chunk("data", pcm({1, 2, 3}))), "3 channels, not 1 or 2"},
    {"WrongBlockSize", riff(chunk("fmt ", fmtBody(1, 1, 44100, 16).substr(0, 12) + le(4, 2) + le(16, 2)) + chunk("data", pcm(mono))),
     "block size or byte rate"},
    {"ShortFmt", riff(chunk("fmt ", fmtBody(1, 1, 44100, 16).substr(0, 14)) + chunk("data", pcm(mono))), "fmt chunk is too short (14 bytes)"},
    {"TwoFmt", riff(fmt(1) + fmt(2) + chunk("data", pcm(mono))), "two fmt chunks"},
    {"ChunkPastTheEnd", riff(fmt(1) + chunkSized("LIST", 1000, "abcd")), "its 'LIST' chunk of 1000 bytes runs past the end of the file"},
    {"HugeDataSize", riff(fmt(1) + chunkSized("data", 0xffffffffu, pcm(mono))), "its 'data' chunk of 4294967295 bytes runs past"},
    {"GarbledChunkId", riff(fmt(1) + chunkSized(std::string("d\x01t\xff", 4), 99, "ab")), "its 'd?t?' chunk of 99 bytes"},
    {"NoDataChunk", riff(fmt(1) + chunk("LIST", "info")), "no data chunk"},
    {"CutChunkHeader", riff(fmt(1) + "data"), "no data chunk"},
    {"DataBeforeFmt", riff(chunk("data", pcm(mono)) + fmt(1)), "its data chunk comes before its fmt chunk"},
    {"HalfAStereoFrame", riff(fmt(2) + chunk("data", pcm({1, 2, 3}))), "does not hold whole sample frames"},
    {"NoSamples", riff(fmt(1) + chunk("data", "")), "its data chunk holds no samples"},
};

class RefusedWav : public testing::TestWithParam<BadFile> {};

TEST_P(RefusedWav, FailsWithTheFileAndTheProblemNamed) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "bad.wav";
    writeFile(file, GetParam().bytes);
    try {
        engine::readWavFile(file);
        // Reached only when nothing was thrown; an exception of another type is not caught below
        // and fails the test too.
        FAIL() << "read as a sound";
    } catch (const WavError& e) {
        const std::string message = e.what();
        // rfind from position 0 can match only at the very start, so the message must open with
        // the file's path.
        EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Malformed, RefusedWav, testing::ValuesIn(badFiles),
                         [](const testing::TestParamInfo<BadFile>& p) { return std::string(p.param.name); });

TEST(WavFile, AMissingFileOrAFolderIsRefused) {
    const TemporaryFolder folder;
    EXPECT_THROW(engine::WavStream(folder.path() / "absent.wav"), WavError);
    // A folder is a path that exists but holds no samples, so it has to be refused by more than a
    // check for existence.
    EXPECT_THROW(engine::WavStream(folder.path()), WavError);
}

TEST(WavFile, SkipsUnknownAndOddSizedChunksAndReadsEveryValue) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "mono.wav";
    // The odd-sized chunk stands before fmt: a reader that missed its pad byte would look for the
    // next chunk one byte too early. Another unknown chunk separates fmt from data.
    writeFile(file, riff(chunk("LIST", "odd") + fmt(1) + chunk("junk", "xy") + chunk("data", pcm(mono))));
    const engine::WavSamples wav = engine::readWavFile(file);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.samples, mono);
}

TEST(WavFile, StereoStaysInterleaved) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "stereo.wav";
    const std::vector<std::int16_t> samples = {10, -10, 20, -20, 30, -30};
    writeFile(file, riff(fmt(2) + chunk("data", pcm(samples))));
    const engine::WavSamples wav = engine::readWavFile(file);
    EXPECT_EQ(wav.channels, 2);
    // Six samples make three frames, as a frame holds one sample for each channel.
    EXPECT_EQ(wav.frames(), 3u);
    EXPECT_EQ(wav.samples, samples);
}

TEST(WavStream, ReadsWholeFramesFromAnyFrameUpToTheEnd) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "track.wav";
    std::vector<std::int16_t> samples;
    for (std::int16_t i = 0; i < 20; ++i) samples.push_back(static_cast<std::int16_t>(i * 100 - 1000));
    writeFile(file, riff(chunk("LIST", "odd") + fmt(2) + chunk("data", pcm(samples))));
    const engine::WavStream stream(file);
    EXPECT_EQ(stream.layout().channels, 2);
    // The RIFF header, the LIST chunk with its pad byte, the fmt chunk and the header of the data
    // chunk: 56 bytes.
    EXPECT_EQ(stream.layout().dataOffset, 12u + 12u + 24u + 8u);
    EXPECT_EQ(stream.layout().frames(), 10u);

    struct Case {
        std::size_t first, room, frames;
    };
    // From the start, from the middle, across the end and from the end or past it. Frame 8 with
    // room for 4 gives the 2 frames there are; starting at 10 or 12 gives none, and is not an
    // error.
    for (const Case c : {Case{0, 4, 4}, Case{3, 4, 4}, Case{8, 4, 2}, Case{10, 4, 0}, Case{12, 4, 0}}) {
        // The samples are multiples of 100, so a 7 left in place cannot pass for one that was
        // read.
        std::vector<std::int16_t> out(c.room * 2, 7);
        ASSERT_EQ(stream.read(c.first, out).frames, c.frames) << "from frame " << c.first;
        // Held at the end of the samples, since an iterator for frame 12 would lie outside them.
        const auto from = samples.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(c.first, 10) * 2);
        EXPECT_TRUE(std::equal(from, from + static_cast<std::ptrdiff_t>(c.frames * 2), out.begin()))
            << "from frame " << c.first;
    }
}

// What can happen to a streamed file while it plays, and what its next read says.
struct Harm {
    const char* name;
    std::function<void(const std::filesystem::path& file)> doTo;
    engine::ReadFault fault;
};
// The cut leaves the 44 bytes of headers and two stereo frames, so it ends before frame 4, where
// the test reads next; the overwriting begins at the first sample.
const Harm harms[] = {
    {"CutShort", [](const auto& file) { cutShort(file, 44 + 2 * 4); }, engine::ReadFault::CutShort},
    {"WrittenOverInPlace", [](const auto& file) { writeOver(file, 44); }, engine::ReadFault::Changed},
    {"FailsToRead", [](const auto& file) { failReads(file); }, engine::ReadFault::Failed},
    // The open file is the old one still, whatever the path now names.
    {"ReplacedByANewFile",
     [](const auto& file) {
         // Written under another name and then renamed over the path, so the bytes of the file the
         // stream holds open are not touched.
         writeFile(file.string() + ".new", "another file");
         std::filesystem::rename(file.string() + ".new", file);
     },
     engine::ReadFault::None},
};

class HarmedStream : public testing::TestWithParam<Harm> {};

TEST_P(HarmedStream, SaysHowItsReadFailedAndReturnsNothingItCannotTrust) {
    const TemporaryFolder folder;
    const auto file = std::filesystem::canonical(folder.path()) / "track.wav";
    std::vector<std::int16_t> samples;
    for (std::int16_t i = 0; i < 40; ++i) samples.push_back(static_cast<std::int16_t>(i * 100 - 1000));
    writeFile(file, riff(fmt(2) + chunk("data", pcm(samples))));
    ageFile(file);
    const engine::WavStream stream(file);
    std::vector<std::int16_t> out(10 * 2);
    // A good read comes first, so a fault reported later can only come from the harm.
    ASSERT_EQ(stream.read(0, out).fault, engine::ReadFault::None);
    GetParam().doTo(file);
    // Clears out the first read's samples, which could otherwise be taken for the result of the
    // second.
    std::fill(out.begin(), out.end(), 7);
    const engine::FramesRead read = stream.read(4, out);
    EXPECT_EQ(read.fault, GetParam().fault);
    if (read.fault == engine::ReadFault::None) {
        EXPECT_EQ(read.frames, 10u);
        // Frame 4 of a stereo file begins at sample 8. The file has 20 frames, so all 10 asked for
        // are there.
        EXPECT_TRUE(std::equal(out.begin(), out.end(), samples.begin() + 8));
    } else {
        // A fault returns no frames at all, not a shorter count, so a caller has nothing from that
        // read to play.
        EXPECT_EQ(read.frames, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(WhilePlaying, HarmedStream, testing::ValuesIn(harms),
                         [](const testing::TestParamInfo<Harm>& p) { return std::string(p.param.name); });

}  // namespace

}  // namespace engine::test
