#pragma once
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/platform/output_file.hpp"

namespace game::app {

// A file the command line names for the game to write (--trace, --screenshot).
// A regular file, or none yet, is replaced only once the run has written it
// whole, so a failed run leaves what was there as it was; through a link, the
// file it leads to is the one replaced. Anything else is written in place: a
// device or a pipe (/dev/null, /dev/stdout into a pipe), and a folder, which
// fails at once instead of after the whole run.
engine::OutputFile openNamedOutput(const std::filesystem::path& named);

// Throws std::runtime_error "cannot write <what> <file>: <reason>" on an error.
void checkWritten(const std::error_code& error, std::string_view what, const std::filesystem::path& file);

}  // namespace game::app
