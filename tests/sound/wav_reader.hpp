#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Reads a 16-bit PCM RIFF/WAVE file strictly, independently of the generator's
// writer, so the tests judge the files as a player would.
struct WavFile {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // interleaved
    int sampleFrames() const { return static_cast<int>(samples.size()) / channels; }
};

// nullopt, with the reason in `error`, when the file is missing or not such a WAV.
std::optional<WavFile> readWav(const std::filesystem::path& path, std::string& error);
