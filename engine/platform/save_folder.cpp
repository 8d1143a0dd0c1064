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

}  // namespace

SaveFolder::SaveFolder(std::filesystem::path root)
    : root_(std::move(root)) {
    std::error_code ignored;
    std::filesystem::create_directories(root_, ignored);
    // After the folder is made, so that the links on its way are resolved.
    background_ = BackgroundWrites::ofFolder(root_);
}

SaveFolder::~SaveFolder() { settleAll(); }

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
    BackgroundFile(path(name)).remove();
}

SaveFolder::Contents SaveFolder::read(std::string_view name, std::size_t maxBytes) const {
    background_->settle(name);
    return BackgroundFile(path(name)).read(maxBytes);
}

bool SaveFolder::writeAtomically(std::string_view name, std::string_view bytes) const {
    background_->settle(name);
    return BackgroundFile(path(name)).writeAtomically(bytes);
}

// The folder's own reads, writes and removes are these, once the name's jobs are done.
SaveFolder::Contents SaveFolder::BackgroundFile::read(std::size_t maxBytes) const {
    const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable, {}};
    Contents contents = readOpenFile(fd, maxBytes);
    ::close(fd);
    return contents;
}

// Through "<file>.tmp", see writeAtomically.
bool SaveFolder::BackgroundFile::writeAtomically(std::string_view bytes) const {
    OutputFile file = OutputFile::replacing(file_);
    file.write(bytes);
    return !file.commit();
}

// unlink, not filesystem::remove: it never takes a directory with it.
void SaveFolder::BackgroundFile::remove() const { ::unlink(file_.c_str()); }

void SaveFolder::workInBackground(std::string_view name,
                                  std::function<void(const BackgroundFile&)> job) const {
    background_->start(std::string(name),
                       [file = BackgroundFile(path(name)), job = std::move(job)] { job(file); });
}

void SaveFolder::writeInBackground(std::string_view name, std::function<std::string()> make) const {
    workInBackground(name, [make = std::move(make)](const BackgroundFile& file) {
        file.writeAtomically(make());
    });
}

void SaveFolder::removeInBackground(std::string_view name) const {
    workInBackground(name, [](const BackgroundFile& file) { file.remove(); });
}

void SaveFolder::settle(std::string_view name) const { background_->settle(name); }

void SaveFolder::settleAll() const { background_->settleAll(); }

}  // namespace engine
