#pragma once
#include <filesystem>
#include <fstream>

#include "app/trace_writer.hpp"

namespace game::app {

// The trace written to a file. Every failure to write it (a full disk, /dev/full,
// a folder in the way) throws std::runtime_error naming the file, as soon as the
// stream knows, so a cut trace never passes for a whole one.
class TraceFile {
public:
    TraceFile(const std::filesystem::path& file, TraceWindow window);

    void afterFrame(Game& game);
    // Flushes and closes the file: the last chance for a write to fail.
    void finish();

private:
    void check();

    std::filesystem::path name_;
    std::ofstream out_;
    TraceWriter writer_;
};

}  // namespace game::app
