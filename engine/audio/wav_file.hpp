#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// The one kind of sound file the game plays, the kind its sound generator writes:
// RIFF/WAVE, integer PCM, 16-bit, 44100 Hz, mono or stereo. Chunks other than
// "fmt " and "data" are skipped.
//
// Error policy: any other file (missing, not RIFF/WAVE, another encoding, rate or
// depth, a size that does not fit the file, no samples) throws WavError at once,
// its message naming the file and what is wrong. Every size read from a file is
// checked against the file's real length first, so no file can make the reader
// loop or allocate beyond what it holds. Once a stream is open, reading never
// throws: a read that fails says how (ReadFault), and the caller decides.
constexpr int wavRate = 44100;

class WavError : public std::runtime_error {
public:
    WavError(const std::filesystem::path& file, const std::string& problem);
};

// Where a file's samples lie: 16-bit little-endian, interleaved by channel.
struct WavLayout {
    int channels = 0;              // 1 or 2
    std::uint64_t dataOffset = 0;  // bytes from the start of the file
    std::uint64_t dataBytes = 0;   // whole sample frames, at least one
    std::size_t frames() const { return static_cast<std::size_t>(dataBytes) / (2 * channels); }
};

// A file's samples held in memory, as many channels as the file has.
struct WavSamples {
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
    std::size_t frames() const { return samples.size() / channels; }
};

enum class ReadFault {
    None,
    CutShort,  // the file ends before its data chunk said it would
    Failed,    // the system could not read it
    Changed,   // written to since it was opened: its bytes no longer follow its layout
};

struct FramesRead {
    std::size_t frames = 0;
    ReadFault fault = ReadFault::None;
};

// A file kept open so its samples can be read a block at a time and never held whole.
// Reads take no shared file position, so any number of readers may share one.
class WavStream {
public:
    explicit WavStream(const std::filesystem::path& file);
    ~WavStream();
    WavStream(WavStream&& other) noexcept;
    WavStream& operator=(WavStream&& other) noexcept;
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    const WavLayout& layout() const { return layout_; }
    const std::filesystem::path& file() const { return file_; }
    // Fills `out` with whole frames from frame `first` on, fewer only at the end of
    // the data. A read with a fault returns no frames: what it got cannot be trusted.
    FramesRead read(std::size_t first, std::span<std::int16_t> out) const;

private:
    // What tells the file as it was opened from the same file written over in place.
    struct Identity {
        off_t size = 0;
        timespec modified{};
    };
    bool unchanged() const;

    int fd_ = -1;
    std::filesystem::path file_;
    WavLayout layout_;
    Identity identity_;
};

WavSamples readWavFile(const std::filesystem::path& file);
// The first `frames` frames of an open stream (all of them when it has fewer).
WavSamples readWavHead(const WavStream& stream, std::size_t frames);

}  // namespace engine
