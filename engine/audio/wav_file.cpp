#include "engine/audio/wav_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// The bytes at `offset` into `out`; how many there were, short at the end of the file.
std::size_t readAt(int fd, std::uint64_t offset, std::span<unsigned char> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = ::pread(fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// RIFF is little-endian whatever the machine is.
std::uint32_t le16(const unsigned char* p) { return p[0] | static_cast<std::uint32_t>(p[1]) << 8; }
std::uint32_t le32(const unsigned char* p) { return le16(p) | le16(p + 2) << 16; }

std::string_view tagAt(const unsigned char* p) { return {reinterpret_cast<const char*>(p), 4}; }

// A chunk id as a message can show it, whatever bytes a damaged file has there.
std::string printableTag(const unsigned char* p) {
    std::string tag(tagAt(p));
    for (char& c : tag)
        if (c < 0x20 || c > 0x7e) c = '?';
    return tag;
}

struct Format {
    std::uint32_t tag, channels, rate, byteRate, blockAlign, bits;
};

std::string problemOf(const Format& f) {
    using std::to_string;
    if (f.tag != 1) return "not integer PCM (format tag " + to_string(f.tag) + ")";
    if (f.bits != 16) return to_string(f.bits) + "-bit samples, not 16-bit";
    if (f.rate != kWavRate) return to_string(f.rate) + " Hz, not " + to_string(kWavRate) + " Hz";
    if (f.channels != 1 && f.channels != 2) return to_string(f.channels) + " channels, not 1 or 2";
    if (f.blockAlign != f.channels * 2 || f.byteRate != f.rate * f.blockAlign)
        return "its fmt chunk's block size or byte rate does not fit its format";
    return "";
}

// Walks the chunks of one open file; every size is weighed against the file's length.
class LayoutReader {
public:
    LayoutReader(int fd, const std::filesystem::path& file) : fd_(fd), file_(file) {}

    WavLayout read() {
        struct stat info {};
        if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) fail("not a readable file");
        size_ = static_cast<std::uint64_t>(info.st_size);
        unsigned char header[12];
        if (readAt(fd_, 0, header) != sizeof header || tagAt(header) != "RIFF" || tagAt(header + 8) != "WAVE")
            fail("not a RIFF/WAVE file");
        const std::uint64_t riffEnd = std::uint64_t{le32(header + 4)} + 8;
        if (riffEnd != size_)
            fail("truncated or padded: its RIFF header says " + std::to_string(riffEnd) + " bytes, the file has " +
                 std::to_string(size_));
        return walkChunks();
    }

private:
    [[noreturn]] void fail(const std::string& problem) const { throw WavError(file_, problem); }

    WavLayout walkChunks() {
        std::optional<Format> format;
        // Each turn moves on by at least a chunk header, so the walk ends within the file.
        for (std::uint64_t at = 12;;) {
            unsigned char chunk[8];
            if (at + sizeof chunk > size_ || readAt(fd_, at, chunk) != sizeof chunk) fail("no data chunk");
            const std::uint64_t body = at + sizeof chunk;
            const std::uint32_t length = le32(chunk + 4);
            if (length > size_ - body)
                fail("its '" + printableTag(chunk) + "' chunk of " + std::to_string(length) +
                     " bytes runs past the end of the file");
            if (tagAt(chunk) == "fmt ") format = readFormat(body, length, format.has_value());
            else if (tagAt(chunk) == "data") return dataLayout(format, body, length);
            at = body + length + (length & 1u);  // chunks are padded to an even length
        }
    }

    Format readFormat(std::uint64_t body, std::uint32_t length, bool seenBefore) const {
        if (seenBefore) fail("two fmt chunks");
        unsigned char f[16];
        if (length < sizeof f || readAt(fd_, body, f) != sizeof f)
            fail("its fmt chunk is too short (" + std::to_string(length) + " bytes)");
        const Format format{le16(f), le16(f + 2), le32(f + 4), le32(f + 8), le16(f + 12), le16(f + 14)};
        if (const std::string problem = problemOf(format); !problem.empty()) fail(problem);
        return format;
    }

    WavLayout dataLayout(const std::optional<Format>& format, std::uint64_t body, std::uint32_t length) const {
        if (!format) fail("its data chunk comes before its fmt chunk");
        if (length == 0) fail("its data chunk holds no samples");
        if (length % format->blockAlign != 0) fail("its data chunk does not hold whole sample frames");
        return {static_cast<int>(format->channels), body, length};
    }

    int fd_;
    const std::filesystem::path& file_;
    std::uint64_t size_ = 0;
};

}  // namespace

WavError::WavError(const std::filesystem::path& file, const std::string& problem)
    : std::runtime_error(file.string() + ": " + problem) {}

WavStream::WavStream(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) throw WavError(file, std::string("cannot be opened: ") + std::strerror(errno));
    try {
        layout_ = LayoutReader(fd_, file).read();
    } catch (...) {
        ::close(fd_);
        throw;
    }
}

WavStream::~WavStream() {
    if (fd_ >= 0) ::close(fd_);
}

WavStream::WavStream(WavStream&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), layout_(other.layout_) {}

WavStream& WavStream::operator=(WavStream&& other) noexcept {
    std::swap(fd_, other.fd_);
    std::swap(layout_, other.layout_);
    return *this;
}

std::size_t WavStream::read(std::size_t first, std::span<std::int16_t> out) const {
    const std::size_t channels = static_cast<std::size_t>(layout_.channels);
    const std::size_t total = layout_.frames();
    const std::size_t wanted = first < total ? std::min(out.size() / channels, total - first) : 0;
    const std::span<unsigned char> bytes(reinterpret_cast<unsigned char*>(out.data()), wanted * channels * 2);
    const std::size_t frames = readAt(fd_, layout_.dataOffset + first * channels * 2, bytes) / (channels * 2);
    // Decoded in place, front to back: each sample is read before its own bytes are written.
    for (std::size_t i = 0; i < frames * channels; ++i)
        out[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(le16(bytes.data() + 2 * i)));
    return frames;
}

WavSamples readWavFile(const std::filesystem::path& file) {
    const WavStream stream(file);
    WavSamples wav{stream.layout().channels, {}};
    wav.samples.resize(stream.layout().frames() * static_cast<std::size_t>(wav.channels));
    if (stream.read(0, wav.samples) != stream.layout().frames()) throw WavError(file, "cannot be read to its end");
    return wav;
}

}  // namespace engine
