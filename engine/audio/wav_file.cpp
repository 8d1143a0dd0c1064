#include "engine/audio/wav_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace {

struct BytesRead {
    std::size_t bytes = 0;
    bool failed = false;  // the system refused the read, as against the file ending
};

// The bytes at `offset` into `out`: how many there were, short at the end of the file.
BytesRead readAt(int fd, std::uint64_t offset, std::span<unsigned char> out) {
    BytesRead done;
    while (done.bytes < out.size()) {
        const ssize_t got =
            ::pread(fd, out.data() + done.bytes, out.size() - done.bytes, static_cast<off_t>(offset + done.bytes));
        if (got < 0 && errno == EINTR) continue;
        done.failed = got < 0;
        if (got <= 0) break;
        done.bytes += static_cast<std::size_t>(got);
    }
    return done;
}

std::size_t bytesAt(int fd, std::uint64_t offset, std::span<unsigned char> out) { return readAt(fd, offset, out).bytes; }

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
    if (f.rate != wavRate) return to_string(f.rate) + " Hz, not " + to_string(wavRate) + " Hz";
    if (f.channels != 1 && f.channels != 2) return to_string(f.channels) + " channels, not 1 or 2";
    if (f.blockAlign != f.channels * 2 || f.byteRate != f.rate * f.blockAlign)
        return "its fmt chunk's block size or byte rate does not fit its format";
    return "";
}

// Walks the chunks of one open file; every size is weighed against the file's length.
class LayoutReader {
public:
    LayoutReader(int fd, const std::filesystem::path& file) : fd_(fd), file_(file) {}

    // The file's layout; `info` is what the system said of the file as it was read.
    WavLayout read(struct stat& info) {
        if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) fail("not a readable file");
        size_ = static_cast<std::uint64_t>(info.st_size);
        unsigned char header[12];
        if (bytesAt(fd_, 0, header) != sizeof header || tagAt(header) != "RIFF" || tagAt(header + 8) != "WAVE")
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
            if (at + sizeof chunk > size_ || bytesAt(fd_, at, chunk) != sizeof chunk) fail("no data chunk");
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
        if (length < sizeof f || bytesAt(fd_, body, f) != sizeof f)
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

WavStream::WavStream(const std::filesystem::path& file)
    : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)), file_(file) {
    if (fd_ < 0) throw WavError(file, std::string("cannot be opened: ") + std::strerror(errno));
    try {
        struct stat info {};
        layout_ = LayoutReader(fd_, file).read(info);
        identity_ = {info.st_size, info.st_mtim};
    } catch (...) {
        ::close(fd_);
        throw;
    }
}

WavStream::~WavStream() {
    if (fd_ >= 0) ::close(fd_);
}

WavStream::WavStream(WavStream&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), file_(std::move(other.file_)), layout_(other.layout_),
      identity_(other.identity_) {}

WavStream& WavStream::operator=(WavStream&& other) noexcept {
    std::swap(fd_, other.fd_);
    std::swap(file_, other.file_);
    std::swap(layout_, other.layout_);
    std::swap(identity_, other.identity_);
    return *this;
}

FramesRead WavStream::read(std::size_t first, std::span<std::int16_t> out) const {
    const std::size_t channels = static_cast<std::size_t>(layout_.channels);
    const std::size_t total = layout_.frames();
    const std::size_t wanted = first < total ? std::min(out.size() / channels, total - first) : 0;
    const std::span<unsigned char> bytes(reinterpret_cast<unsigned char*>(out.data()), wanted * channels * 2);
    const BytesRead got = readAt(fd_, layout_.dataOffset + first * channels * 2, bytes);
    if (got.failed) return {0, ReadFault::Failed};
    if (got.bytes < bytes.size()) return {0, ReadFault::CutShort};
    // Checked after the read: bytes written over before it are caught, as are those
    // of a writer still at work, whose change is stamped on the file as it begins.
    if (!unchanged()) return {0, ReadFault::Changed};
    // Decoded in place, front to back: each sample is read before its own bytes are written.
    for (std::size_t i = 0; i < wanted * channels; ++i)
        out[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(le16(bytes.data() + 2 * i)));
    return {wanted, ReadFault::None};
}

bool WavStream::unchanged() const {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return false;
    return info.st_size == identity_.size && info.st_mtim.tv_sec == identity_.modified.tv_sec &&
           info.st_mtim.tv_nsec == identity_.modified.tv_nsec;
}

WavSamples readWavHead(const WavStream& stream, std::size_t frames) {
    WavSamples wav{stream.layout().channels, {}};
    wav.samples.resize(std::min(frames, stream.layout().frames()) * static_cast<std::size_t>(wav.channels));
    if (stream.read(0, wav.samples).frames != wav.frames()) throw WavError(stream.file(), "cannot be read to its end");
    return wav;
}

WavSamples readWavFile(const std::filesystem::path& file) {
    const WavStream stream(file);
    return readWavHead(stream, stream.layout().frames());
}

}  // namespace engine
