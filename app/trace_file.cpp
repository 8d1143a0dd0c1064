#include "app/trace_file.hpp"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace game::app {

TraceFile::TraceFile(const std::filesystem::path& file, TraceWindow window)
    : name_(file), out_(file, std::ios::binary), writer_(out_, window) {
    check();
}

void TraceFile::afterFrame(Game& game) {
    writer_.afterFrame(game);
    check();
}

void TraceFile::finish() {
    out_.flush();
    check();
    out_.close();
    check();
}

void TraceFile::check() {
    if (out_) return;
    const int error = errno;
    throw std::runtime_error("cannot write the trace file " + name_.string() +
                             (error ? std::string(": ") + std::strerror(error) : std::string()));
}

}  // namespace game::app
