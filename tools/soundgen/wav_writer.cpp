/*
 * Writes a WAV file in one forward pass: sizes come from the sample count up front, so no header
 * field is patched after the data.
 */
#include "tools/soundgen/wav_writer.hpp"

#include <cstdint>
#include <fstream>
#include <string_view>

namespace soundgen {
namespace {

// RIFF is little-endian whatever the machine is, so bytes are written one by one.
class LittleEndian {
public:
    explicit LittleEndian(std::ofstream& out) : out_(out) {}
    // Takes exactly four bytes, so a shorter view would be read past its end; hence the trailing
    // space in "fmt ".
    void tag(std::string_view fourCc) { out_.write(fourCc.data(), 4); }
    void u16(std::uint32_t v) { bytes(v, 2); }
    void u32(std::uint32_t v) { bytes(v, 4); }

private:
    void bytes(std::uint32_t v, int count) {
        // Lowest byte first: 0x1234 with count 2 goes out as 34 12.
        for (int i = 0; i < count; ++i) out_.put(static_cast<char>((v >> (8 * i)) & 0xffu));
    }
    std::ofstream& out_;
};

}  // namespace

bool writeWav(const std::filesystem::path& path, const Pcm& pcm) {
    std::ofstream file(path, std::ios::binary);
    if (!file) return false;
    const auto channels = static_cast<std::uint32_t>(pcm.channels);
    const std::uint32_t blockAlign = channels * 2;
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);

    LittleEndian le(file);
    le.tag("RIFF");
    // Counts everything after this field: three samples give 6 data bytes and 42 here.
    le.u32(36 + dataBytes);
    le.tag("WAVE");
    le.tag("fmt ");
    le.u32(16);
    le.u16(1);  // integer PCM
    le.u16(channels);
    le.u32(sampleRate);
    le.u32(sampleRate * blockAlign);
    le.u16(blockAlign);
    le.u16(16);
    le.tag("data");
    le.u32(dataBytes);
    for (std::int16_t s : pcm.samples) le.u16(static_cast<std::uint16_t>(s));
    // Stream errors stick, so this one check after flushing covers every earlier write.
    return static_cast<bool>(file.flush());
}

}  // namespace soundgen
