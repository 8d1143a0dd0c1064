#pragma once
#include <filesystem>

#include "app/trace_writer.hpp"
#include "engine/platform/output_file.hpp"

namespace game::app {

// The trace written to the file it names, as named_output.hpp says: it grows
// beside that file and takes its place only when finish() is called, so a run
// that fails leaves no cut trace and whatever was there before as it was. Every
// failure to write it (a full disk, /dev/full, a missing folder) throws
// std::runtime_error naming the file and the reason, as soon as it is known.
class TraceFile {
public:
    TraceFile(const std::filesystem::path& file, TraceWindow window);

    void afterFrame(Game& game);
    // Puts the whole trace in place: the last chance for a write to fail.
    void finish();

private:
    void check() const;

    std::filesystem::path name_;
    engine::OutputFile out_;
    TraceWriter writer_;
};

}  // namespace game::app
