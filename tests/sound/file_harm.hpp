#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::test {

// What can happen to a sound file while the game streams it, done on purpose.

// Moves the file's time an hour back, as the game's files are long untouched,
// so that any write now shows, however coarse the file system's clock.
inline void ageFile(const std::filesystem::path& file) {
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::hours(1));
}

inline void cutShort(const std::filesystem::path& file, std::uintmax_t bytes) {
    std::filesystem::resize_file(file, bytes);
}

// Other bytes in place of some, the file's length the same.
inline void writeOver(const std::filesystem::path& file, std::streamoff at) {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(at).write("noise", 5);
}

// Every read of the file through this process's open descriptor fails from
// now on: the descriptor is made to name a folder instead.
inline void failReads(const std::filesystem::path& file) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code gone;
        if (std::filesystem::read_symlink(entry.path(), gone) != file) continue;
        const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::dup2(folder, std::stoi(entry.path().filename()));
        ::close(folder);
        return;
    }
}

}  // namespace engine::test
