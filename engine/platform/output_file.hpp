#pragma once
#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

// A file written from start to end, that counts only once commit() says so.
//
// Error policy: nothing here throws. The first failing system call's errno is
// kept as the error, and every write after it does nothing, so the caller can
// name the real reason once, wherever it checks. A replacement that failed, or
// that was never committed, leaves nothing new beside its target and the target
// as it was.
class OutputFile {
public:
    // The new contents go to "<target>.tmp" beside the target (a leftover of that
    // name goes first), and commit() syncs them to the disk and renames them over
    // the target: a reader, or a crash, finds the old file or the new one, never
    // a torn one. A link at the target is replaced, not followed.
    static OutputFile replacing(std::filesystem::path target);
    // Straight into the target, which must be there and is cut to nothing first:
    // for what cannot be replaced and holds nothing to keep, a device or a pipe.
    static OutputFile inPlace(std::filesystem::path target);

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();  // drops what was written unless it was committed

    void write(std::string_view bytes);
    // Puts the file in its place. Returns the first error so far, or its own.
    std::error_code commit();
    const std::error_code& error() const { return error_; }

private:
    OutputFile(std::filesystem::path target, std::filesystem::path temporary, int fd,
               std::error_code error);
    void fail();  // with errno as the reason
    void fail(std::error_code error);
    void closeAndDrop();

    std::filesystem::path target_;
    std::filesystem::path temporary_;  // empty when written in place
    int fd_;
    std::error_code error_;
};

}  // namespace engine
