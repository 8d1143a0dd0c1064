#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/sounds.hpp"
#include "engine/audio/wav_file.hpp"
#include "tools/soundgen/recipes.hpp"

namespace {

constexpr int kRate = engine::kWavRate;
constexpr int kFullScale = 32767;

const engine::SoundInfo& infoOf(game::Sound sound) { return game::soundTable()[sound]; }
bool isMusic(game::Sound sound) { return infoOf(sound).number >= 0; }

// Read as the game reads them, so a file it would refuse fails here.
engine::WavSamples load(game::Sound sound) {
    try {
        return engine::readWavFile(std::filesystem::path(ASSET_DIR) / (std::string(infoOf(sound).name) + ".wav"));
    } catch (const engine::WavError& e) {
        ADD_FAILURE() << e.what();
        return {1, {}};
    }
}

int peakOf(const engine::WavSamples& wav) {
    int peak = 0;
    for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

std::vector<game::Sound> allSounds() {
    std::vector<game::Sound> out;
    for (int i = 0; i < game::sound_count; ++i) out.push_back(static_cast<game::Sound>(i));
    return out;
}

class SoundFile : public testing::TestWithParam<game::Sound> {};

TEST_P(SoundFile, LastsTheTableLength) {
    const engine::WavSamples wav = load(GetParam());
    // the length the model counts: the frames of 1/60 s that the samples reach into
    const int frames = (static_cast<int>(wav.frames()) * 60 + kRate - 1) / kRate;
    EXPECT_EQ(frames, infoOf(GetParam()).lengthFrames);
}

TEST_P(SoundFile, IsNeitherClippedNorSilent) {
    const int peak = peakOf(load(GetParam()));
    EXPECT_LT(peak, kFullScale * 9 / 10);
    EXPECT_GT(peak, kFullScale / 8);
}

TEST_P(SoundFile, IsWhatTheGeneratorMakesNow) {
    const engine::WavSamples wav = load(GetParam());
    const soundgen::Pcm fresh = soundgen::renderSound(GetParam());
    EXPECT_EQ(wav.channels, fresh.channels);
    EXPECT_TRUE(wav.samples == fresh.samples) << "stale or nondeterministic output";
}

std::vector<game::Sound> oneShots() {
    std::vector<game::Sound> out = allSounds();
    std::erase_if(out, isMusic);  // a loop runs on into its own start instead
    return out;
}

class OneShotFile : public testing::TestWithParam<game::Sound> {};

TEST_P(OneShotFile, EndsInSilence) {
    const engine::WavSamples wav = load(GetParam());
    ASSERT_FALSE(wav.samples.empty());
    EXPECT_LT(std::abs(static_cast<int>(wav.samples.back())), 64) << "it would end on a click";
}

std::string nameOf(const testing::TestParamInfo<game::Sound>& p) { return std::string(infoOf(p.param).name); }
INSTANTIATE_TEST_SUITE_P(AllSounds, SoundFile, testing::ValuesIn(allSounds()), nameOf);
INSTANTIATE_TEST_SUITE_P(OneShots, OneShotFile, testing::ValuesIn(oneShots()), nameOf);

TEST(SoundTable, MusicTracksAreTheOnlyNumberedSounds) {
    const engine::SoundTable& table = game::soundTable();
    EXPECT_EQ(table.byNumber(18), game::sd_startmusic);
    EXPECT_EQ(table.byNumber(19), game::sd_levelmusic);
    EXPECT_EQ(table.byNumber(21), game::sd_playmusic);
    const std::vector<game::Sound> sounds = allSounds();
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), isMusic), 3);
}

TEST(SoundFiles, MusicSitsBelowEveryEffect) {
    int loudestMusic = 0, quietestEffect = kFullScale;
    for (game::Sound s : allSounds()) {
        const int peak = peakOf(load(s));
        if (isMusic(s)) loudestMusic = std::max(loudestMusic, peak);
        else quietestEffect = std::min(quietestEffect, peak);
    }
    EXPECT_LT(loudestMusic, quietestEffect * 3 / 4);
}

}  // namespace
