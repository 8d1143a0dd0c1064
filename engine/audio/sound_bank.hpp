#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/wav_file.hpp"
#include "engine/sound.hpp"

namespace engine {

// A sound played from its file as it plays (SoundInfo::streamed). Its head is held
// from the start, so that a start and every loop's return to the start play from
// memory at once while the file is read ahead of them.
struct StreamedSound {
    WavStream file;
    WavSamples head;
};

// The sounds of a table as the mixer plays them, by SoundId: a short sound held
// in memory as its file has it, a streamed one as its open file and its head, or
// nothing when its file is missing or bad, and then it stays silent. A streamed
// sound no longer than its head is held whole instead.
class SoundBank {
public:
    // 0.74 s: what a start may play before the file's first block must be read.
    static constexpr std::size_t streamHeadFrames = 32768;

    SoundBank() = default;  // nothing loaded: everything is silent

    // Loads <name>.wav of every sound of the table from the folder; one message
    // per file that fails, naming it and what is wrong, goes to `failures`.
    static SoundBank load(const SoundTable& table, const std::filesystem::path& folder,
                          std::vector<std::string>& failures, std::size_t headFrames = streamHeadFrames);

    const WavSamples* held(SoundId sound) const { return find<WavSamples>(sound); }
    const StreamedSound* streamed(SoundId sound) const { return find<StreamedSound>(sound); }
    int size() const { return static_cast<int>(sounds_.size()); }
    // Every sample held in memory: the short sounds and the heads of the streamed ones.
    std::size_t heldSampleBytes() const;

private:
    using Loaded = std::variant<std::monostate, WavSamples, StreamedSound>;
    static Loaded loadOne(const SoundInfo& info, const std::filesystem::path& folder, std::size_t headFrames);

    template <typename T>
    const T* find(SoundId sound) const {
        if (sound < 0 || sound >= size()) return nullptr;
        return std::get_if<T>(&sounds_[static_cast<std::size_t>(sound)]);
    }

    std::vector<Loaded> sounds_;
};

}  // namespace engine
