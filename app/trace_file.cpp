/*
 * Passes each line from the TraceWriter to the output file and checks for an error after opening,
 * after each write and at the commit, so that a failure throws at the step where it shows.
 */
#include "app/trace_file.hpp"

#include "app/named_output.hpp"

namespace game::app {

TraceFile::TraceFile(const std::filesystem::path& file, TraceWindow window)
    : name_(file), out_(openNamedOutput(file)), writer_(window) {
    check();
}

void TraceFile::afterFrame(Game& game) {
    out_.write(writer_.afterFrame(game));
    check();
}

void TraceFile::finish() { checkWritten(out_.commit(), "the trace file", name_); }

void TraceFile::check() const { checkWritten(out_.error(), "the trace file", name_); }

}  // namespace game::app
