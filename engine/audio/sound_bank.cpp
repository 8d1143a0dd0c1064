/*
 * Reads a table's sounds from disk in SoundId order, choosing for each whether it is held whole or
 * streamed behind a head. A WavError from one file becomes a message and leaves the rest to load.
 */
#include "engine/audio/sound_bank.hpp"

namespace engine {

SoundBank SoundBank::load(const SoundTable& table, const std::filesystem::path& folder,
                          std::vector<std::string>& failures, std::size_t headFrames) {
    SoundBank bank;
    for (SoundId id = 0; id < table.size(); ++id) {
        try {
            bank.sounds_.push_back(loadOne(table[id], folder, headFrames));
        } catch (const WavError& e) {
            failures.emplace_back(e.what());
            // The empty entry keeps the index equal to the SoundId for every later sound.
            bank.sounds_.emplace_back();
        }
    }
    return bank;
}

SoundBank::Loaded SoundBank::loadOne(const SoundInfo& info, const std::filesystem::path& folder,
                                     std::size_t headFrames) {
    const std::filesystem::path file = folder / (std::string(info.name) + ".wav");
    if (!info.streamed) return readWavFile(file);
    WavStream stream(file);
    // With headFrames 32768, a file of 32768 frames is held whole and one of 32769 is streamed, so
    // a StreamedSound has frames beyond its head.
    if (stream.layout().frames() <= headFrames) return readWavHead(stream, headFrames);
    WavSamples head = readWavHead(stream, headFrames);
    return StreamedSound{std::move(stream), std::move(head)};
}

std::size_t SoundBank::heldSampleBytes() const {
    std::size_t bytes = 0;
    for (const Loaded& sound : sounds_) {
        if (const auto* held = std::get_if<WavSamples>(&sound)) bytes += held->samples.size() * sizeof(std::int16_t);
        if (const auto* streamed = std::get_if<StreamedSound>(&sound))
            bytes += streamed->head.samples.size() * sizeof(std::int16_t);
    }
    return bytes;
}

}  // namespace engine
