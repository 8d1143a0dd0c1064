#include "app/named_output.hpp"

#include <stdexcept>
#include <string>

namespace game::app {

engine::OutputFile openNamedOutput(const std::filesystem::path& named) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(named, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) return engine::OutputFile::inPlace(named);
    if (!fs::is_symlink(fs::symlink_status(named, error))) return engine::OutputFile::replacing(named);
    const fs::path resolved = fs::canonical(named, error);
    // A link that leads somewhere unnamed (/dev/stdout into a deleted file) must
    // not be replaced itself: /dev is no place for the game's files.
    if (error && fs::exists(status)) return engine::OutputFile::inPlace(named);
    return engine::OutputFile::replacing(error ? named : resolved);
}

void checkWritten(const std::error_code& error, std::string_view what, const std::filesystem::path& file) {
    if (!error) return;
    throw std::runtime_error("cannot write " + std::string(what) + " " + file.string() + ": " + error.message());
}

}  // namespace game::app
