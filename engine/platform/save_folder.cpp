#include "engine/platform/save_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "engine/platform/background_writes.hpp"

namespace engine {
namespace {

// Reads to the end, stopping one byte past the limit: that byte alone tells
// "exactly at the limit" from "too large".
SaveFolder::Contents readOpenFile(int fd, std::size_t maxBytes) {
    using Status = SaveFolder::ReadStatus;
    std::string bytes;
    char chunk[16384];
    while (bytes.size() <= maxBytes) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {Status::Unreadable, {}};
        if (got == 0) return {Status::Read, std::move(bytes)};
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return {Status::Unreadable, {}};
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// Makes the rename itself survive a power cut. By then the new file is in place
// either way, so a failure here does not turn the save into a failed one.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the target through "<target>.tmp", see writeAtomically.
bool replaceFile(const std::filesystem::path& folder, const std::filesystem::path& target,
                 std::string_view bytes) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    // A leftover from a crashed save goes first; creating exclusively then means a
    // link planted at the temporary name can never redirect the write elsewhere.
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

}  // namespace

SaveFolder::SaveFolder(std::filesystem::path root)
    : root_(std::move(root)), background_(std::make_unique<BackgroundWrites>()) {
    std::error_code ignored;
    std::filesystem::create_directories(root_, ignored);
}

SaveFolder::~SaveFolder() = default;

std::filesystem::path SaveFolder::defaultPath(std::string_view appName) {
    if (!isPlainName(appName)) throw std::invalid_argument("app name is not a plain name");
    // A relative XDG_DATA_HOME is to be ignored, as the XDG base directory rules say.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / appName;
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / ".local" / "share" / appName;
    return std::filesystem::path(appName);
}

bool SaveFolder::isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::filesystem::path SaveFolder::path(std::string_view name) const {
    if (!isPlainName(name)) throw std::invalid_argument("save file name is not a plain name");
    return root_ / name;
}

bool SaveFolder::exists(std::string_view name) const {
    background_->settle(name);
    std::error_code ignored;
    return std::filesystem::exists(path(name), ignored);
}

void SaveFolder::remove(std::string_view name) const {
    background_->settle(name);
    // unlink, not filesystem::remove: it never takes a directory with it.
    ::unlink(path(name).c_str());
}

SaveFolder::Contents SaveFolder::read(std::string_view name, std::size_t maxBytes) const {
    background_->settle(name);
    const int fd = ::open(path(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable, {}};
    Contents contents = readOpenFile(fd, maxBytes);
    ::close(fd);
    return contents;
}

bool SaveFolder::writeAtomically(std::string_view name, std::string_view bytes) const {
    background_->settle(name);
    return replaceFile(root_, path(name), bytes);
}

void SaveFolder::writeInBackground(std::string_view name, std::function<std::string()> make) const {
    background_->start(std::string(name), [root = root_, target = path(name), make = std::move(make)] {
        replaceFile(root, target, make());
    });
}

}  // namespace engine
