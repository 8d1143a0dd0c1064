#pragma once
#include <filesystem>

#include "tools/soundgen/pcm.hpp"

namespace soundgen {

// Writes a canonical 44-byte-header RIFF/WAVE file: 16-bit PCM at sampleRate.
// False when the file cannot be written.
bool writeWav(const std::filesystem::path& path, const Pcm& pcm);

}  // namespace soundgen
