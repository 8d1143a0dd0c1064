#include "engine/platform/output_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// Makes the rename itself survive a power cut. By then the new file is in place
// either way, so a failure here does not turn the write into a failed one.
void syncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

OutputFile OutputFile::replacing(std::filesystem::path target) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    // A leftover from a crashed write goes first; creating exclusively then means a
    // link planted at the temporary name can never redirect the write elsewhere.
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // What is still at the temporary name then is not ours to remove.
    if (fd < 0) return OutputFile(std::move(target), {}, fd, lastError());
    return OutputFile(std::move(target), std::move(temporary), fd, {});
}

OutputFile OutputFile::inPlace(std::filesystem::path target) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    const std::error_code error = fd < 0 ? lastError() : std::error_code();
    return OutputFile(std::move(target), {}, fd, error);
}

OutputFile::OutputFile(std::filesystem::path target, std::filesystem::path temporary, int fd,
                       std::error_code error)
    : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd), error_(error) {}

OutputFile::~OutputFile() { closeAndDrop(); }

void OutputFile::write(std::string_view bytes) {
    while (!error_ && !bytes.empty()) {
        const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return fail();
        // A write that takes nothing and names no reason: all that is known.
        if (put == 0) return fail(std::make_error_code(std::errc::io_error));
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

std::error_code OutputFile::commit() {
    if (error_ || fd_ < 0) return error_;
    // Devices and pipes have nothing to sync.
    const bool synced = temporary_.empty() || ::fsync(fd_) == 0;
    if (!synced || ::close(std::exchange(fd_, -1)) != 0) {
        fail();
        return error_;
    }
    if (temporary_.empty()) return {};
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail();
        return error_;
    }
    temporary_.clear();
    syncFolderOf(target_);
    return {};
}

void OutputFile::fail() { fail(lastError()); }

void OutputFile::fail(std::error_code error) {
    error_ = error;
    closeAndDrop();
}

void OutputFile::closeAndDrop() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!temporary_.empty()) ::unlink(std::exchange(temporary_, {}).c_str());
}

}  // namespace engine
