#include "engine/platform/save_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "engine/platform/background_writes.hpp"
#include "engine/platform/output_file.hpp"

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

// Writes the target through "<target>.tmp", see writeAtomically.
bool replaceFile(const std::filesystem::path& target, std::string_view bytes) {
    OutputFile file = OutputFile::replacing(target);
    file.write(bytes);
    return !file.commit();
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
    return replaceFile(path(name), bytes);
}

void SaveFolder::writeInBackground(std::string_view name, std::function<std::string()> make) const {
    background_->start(std::string(name), [target = path(name), make = std::move(make)] {
        replaceFile(target, make());
    });
}

}  // namespace engine
