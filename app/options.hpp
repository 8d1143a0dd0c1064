#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace game::app {

// What the game binary is asked to do, from its command line.
struct Options {
    bool headless = false;                     // no window, no audio device
    std::optional<std::uint64_t> frames;       // stop after this many frames
    std::optional<std::uint64_t> seed;         // the master random seed; fresh when absent
    std::optional<std::filesystem::path> saveFolder;
    std::optional<std::filesystem::path> assets;
    std::optional<std::uint64_t> screenshotFrame;
    std::filesystem::path screenshotFile;
    std::optional<std::filesystem::path> input;  // scripted pointer input
    std::optional<std::filesystem::path> trace;  // JSON Lines, one object per frame
    std::uint64_t traceFrom = 0;
    std::uint64_t traceTo = UINT64_MAX;
    std::uint64_t traceEvery = 1;
    bool help = false;
};

// The options, or a message saying what is wrong with the command line.
std::variant<Options, std::string> parseOptions(int argc, const char* const* argv);
std::string usage();

}  // namespace game::app
