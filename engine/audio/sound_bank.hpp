#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/wav_file.hpp"
#include "engine/sound.hpp"

namespace engine {

// The sounds of a table as the mixer plays them, by SoundId: a short sound held
// in memory as its file has it, a streamed one (SoundInfo::streamed) as its open
// file, or nothing when its file is missing or bad, and then it stays silent.
class SoundBank {
public:
    SoundBank() = default;  // nothing loaded: everything is silent

    // Loads <name>.wav of every sound of the table from the folder; one message
    // per file that fails, naming it and what is wrong, goes to `failures`.
    static SoundBank load(const SoundTable& table, const std::filesystem::path& folder,
                          std::vector<std::string>& failures);

    const WavSamples* held(SoundId sound) const { return find<WavSamples>(sound); }
    const WavStream* streamed(SoundId sound) const { return find<WavStream>(sound); }
    std::size_t heldSampleBytes() const;

private:
    using Loaded = std::variant<std::monostate, WavSamples, WavStream>;
    static Loaded loadOne(const SoundInfo& info, const std::filesystem::path& folder);

    template <typename T>
    const T* find(SoundId sound) const {
        if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return nullptr;
        return std::get_if<T>(&sounds_[static_cast<std::size_t>(sound)]);
    }

    std::vector<Loaded> sounds_;
};

}  // namespace engine
