/*
 * Loads a whole WAV file into memory and gives back its samples, or no value and a reason in
 * `error`. readWav checks the RIFF header, then walks the chunks, keeping the format it finds
 * until a data chunk hands both to samplesOf. Bytes does no bounds checks of its own, so the sizes
 * are compared before each read.
 */
#include "tests/sound/wav_reader.hpp"

#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

class Bytes {
public:
    explicit Bytes(std::vector<char> data) : data_(std::move(data)) {}
    size_t size() const { return data_.size(); }
    std::string_view tag(size_t at) const { return {data_.data() + at, 4}; }
    // Little-endian: the bytes 0x34 0x12 give 0x1234. byte() goes through unsigned char so that
    // values from 0x80 up are not sign-extended over the higher bits.
    std::uint32_t u16(size_t at) const { return byte(at) | byte(at + 1) << 8; }
    std::uint32_t u32(size_t at) const { return u16(at) | u16(at + 2) << 16; }

private:
    std::uint32_t byte(size_t at) const { return static_cast<unsigned char>(data_[at]); }
    std::vector<char> data_;
};

struct Format {
    std::uint32_t tag = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, bits = 0;
};

std::string checkFormat(const Format& f) {
    if (f.tag != 1) return "not integer PCM";
    if (f.bits != 16) return "not 16-bit";
    if (f.channels != 1 && f.channels != 2) return "not mono or stereo";
    // For 44100 Hz stereo, blockAlign must be 4 and byteRate 176400.
    if (f.blockAlign != f.channels * 2 || f.byteRate != f.rate * f.blockAlign) return "inconsistent fmt chunk";
    return "";
}

std::optional<WavFile> fail(std::string& error, std::string why) {
    error = std::move(why);
    return std::nullopt;
}

std::optional<WavFile> samplesOf(const Bytes& b, size_t body, std::uint32_t size, const Format& format,
                                 std::string& error) {
    if (const std::string bad = checkFormat(format); !bad.empty()) return fail(error, bad);
    // checkFormat has passed, so blockAlign is 2 or 4 and cannot be a zero divisor; whole frames
    // also keep the two-byte reads below inside the chunk.
    if (size % format.blockAlign != 0) return fail(error, "data is not whole sample frames");
    WavFile wav{static_cast<int>(format.channels), static_cast<int>(format.rate), {}};
    for (size_t i = 0; i < size; i += 2)
        wav.samples.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(b.u16(body + i))));
    return wav;
}

}  // namespace

std::optional<WavFile> readWav(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(error, "cannot open " + path.string());
    const Bytes b(std::vector<char>(std::istreambuf_iterator<char>(in), {}));
    if (b.size() < 12 || b.tag(0) != "RIFF" || b.tag(8) != "WAVE") return fail(error, "not RIFF/WAVE");
    // The size field leaves out the tag and itself: a 144-byte file must say 136.
    if (b.u32(4) + 8 != b.size()) return fail(error, "RIFF size does not match the file");

    std::optional<Format> format;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = b.u32(at + 4);
        const size_t body = at + 8;
        if (body + size > b.size()) return fail(error, "chunk runs past the end");
        if (b.tag(at) == "fmt " && size >= 16)
            format = Format{b.u16(body),     b.u16(body + 2),  b.u32(body + 4),
                            b.u32(body + 8), b.u16(body + 12), b.u16(body + 14)};
        if (b.tag(at) == "data")
            return format ? samplesOf(b, body, size, *format, error) : fail(error, "data before fmt");
        // A 5-byte chunk at 12 has its body at 20 and the next header at 26.
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    return fail(error, "no data chunk");
}
