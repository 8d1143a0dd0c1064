#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "common/sounds.hpp"
#include "engine/audio/sound_mixer.hpp"
#include "engine/audio/wav_file.hpp"
#include "tools/soundgen/recipes.hpp"

namespace engine::test {
namespace {

constexpr int rate = engine::wavRate;
constexpr int fullScale = 32767;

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
    const int frames = (static_cast<int>(wav.frames()) * 60 + rate - 1) / rate;
    EXPECT_EQ(frames, infoOf(GetParam()).lengthFrames);
}

TEST_P(SoundFile, IsNeitherClippedNorSilent) {
    const int peak = peakOf(load(GetParam()));
    EXPECT_LT(peak, fullScale * 9 / 10);
    EXPECT_GT(peak, fullScale / 8);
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
    int loudestMusic = 0, quietestEffect = fullScale;
    for (game::Sound s : allSounds()) {
        const int peak = peakOf(load(s));
        if (isMusic(s)) loudestMusic = std::max(loudestMusic, peak);
        else quietestEffect = std::min(quietestEffect, peak);
    }
    EXPECT_LT(loudestMusic, quietestEffect * 3 / 4);
}

// What the game can start together or have ringing at once, every sound's
// loudest sample on one frame, over the loudest music at its loudest: the unit
// vanish sounds and sd_des play once at a time each, but every kind can vanish
// in one frame, and blasts stack. The master level keeps a match over the music
// as it is; the limiter holds the rest below full scale.
struct Coincidence {
    const char* name;
    std::vector<game::Sound> sounds;
    bool limited;  // the limiter has to turn it down
};
using namespace game;
const Coincidence coincidences[] = {
    {"AButtonOverTheMusic", {sd_buttomplay}, false},
    {"AMatch", {sd_des, sd_sun}, false},
    {"TheLevelEndsOnAMatch", {sd_levelcomplete, sd_des}, true},
    {"TwoKindsVanish", {sd_des, sd_water, sd_moon}, true},
    {"AMatchSetsOffALightning", {sd_des, sd_sun, sd_thunderhit}, true},
    {"AMatchSetsOffABomb", {sd_des, sd_wind, sd_bombeffect}, true},
    {"BlastsStack", {sd_des, sd_fire, sd_wood, sd_thunderhit, sd_thunderhit, sd_bombeffect, sd_bombeffect}, true},
    {"EveryKindAndFourOfEachBlast",
     {sd_des, sd_sun, sd_moon, sd_water, sd_thunder, sd_wind, sd_wood, sd_fire, sd_thunderhit, sd_thunderhit,
      sd_thunderhit, sd_thunderhit, sd_bombeffect, sd_bombeffect, sd_bombeffect, sd_bombeffect},
     true},
};

std::size_t loudestFrame(const engine::WavSamples& wav) {
    const auto channels = static_cast<std::size_t>(wav.channels);
    std::size_t at = 0;
    for (std::size_t f = 0; f < wav.frames(); ++f)
        if (wav.samples[f * channels] > wav.samples[at * channels]) at = f;
    return at;
}

class Loudest : public testing::TestWithParam<Coincidence> {};

TEST_P(Loudest, SoundsTogetherOverTheMusicNeverReachFullScale) {
    std::vector<std::string> failures;
    engine::SoundMixer mixer;
    // Every sound held whole, the music too, so that any of its frames can start a voice.
    mixer.replaceSounds(engine::SoundBank::load(soundTable(), ASSET_DIR, failures, std::numeric_limits<std::size_t>::max()));
    ASSERT_TRUE(failures.empty()) << failures.front();
    std::vector<game::Sound> playing = GetParam().sounds;
    const game::Sound tracks[] = {sd_startmusic, sd_levelmusic, sd_playmusic};
    playing.push_back(*std::max_element(std::begin(tracks), std::end(tracks),
                                        [](game::Sound a, game::Sound b) { return peakOf(load(a)) < peakOf(load(b)); }));
    // Each starts so that its loudest frame falls on the frame `peak`.
    std::size_t peak = 0;
    double sum = 0;
    for (game::Sound s : playing) {
        const engine::WavSamples& wav = *mixer.sounds().held(s);
        peak = std::max(peak, loudestFrame(wav));
        sum += wav.samples[loudestFrame(wav) * static_cast<std::size_t>(wav.channels)];
    }
    std::sort(playing.begin(), playing.end(), [&](game::Sound a, game::Sound b) {
        return loudestFrame(*mixer.sounds().held(a)) > loudestFrame(*mixer.sounds().held(b));
    });
    std::vector<std::int16_t> out((peak + engine::SoundMixer::delayFrames + 1) * 2);
    std::size_t mixed = 0;
    int playback = 1;
    for (game::Sound s : playing) {
        const std::size_t from = peak - loudestFrame(*mixer.sounds().held(s));
        mixer.mix(std::span(out).subspan(mixed * 2, (from - mixed) * 2));
        mixed = from;
        mixer.start(playback++, s, false);
    }
    mixer.mix(std::span(out).subspan(mixed * 2));
    const int heard = out[(peak + engine::SoundMixer::delayFrames) * 2];
    const auto level = std::lrint(sum * engine::SoundMixer::masterLevel);
    if (GetParam().limited) {
        EXPECT_GT(level, engine::PeakLimiter::ceiling) << "a case the limiter need not take";
        EXPECT_LE(heard, engine::PeakLimiter::ceiling);
    } else {
        EXPECT_EQ(heard, level) << "untouched";
    }
    int loudest = 0;
    for (std::int16_t sample : out) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    EXPECT_LT(loudest, fullScale);
}

INSTANTIATE_TEST_SUITE_P(Game, Loudest, testing::ValuesIn(coincidences),
                         [](const testing::TestParamInfo<Coincidence>& p) { return std::string(p.param.name); });

}  // namespace

}  // namespace engine::test
