#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/sound_mixer.hpp"
#include "tests/platform/temporary_folder.hpp"
#include "tools/soundgen/wav_writer.hpp"

namespace {

using engine::SoundId;
using engine::SoundMixer;

constexpr engine::SoundInfo kSounds[] = {
    {"ramp", -1, 1},         // mono, a different value in every frame
    {"pair", -1, 1},         // stereo, left and right apart
    {"loud", -1, 1},         // mono, +30000 throughout
    {"deep", -1, 1},         // mono, -30000 throughout
    {"tick", -1, 1},         // mono, 100 throughout
    {"track", -1, 1, true},  // stereo, streamed, longer than a mix block and not a whole number of them
    {"absent", -1, 1},       // has no file
};
enum : SoundId { ramp, pair, loud, deep, tick, track, absent };

soundgen::Pcm made(int channels, int frames, const std::function<std::int16_t(int frame, int channel)>& value) {
    soundgen::Pcm pcm{channels, {}};
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) pcm.samples.push_back(value(f, c));
    return pcm;
}

// What the mixer should put out for a file: its frames in order, a mono sample on
// both sides, from its start again for as long as a loop runs, silence after a one-shot.
std::vector<std::int16_t> heard(const soundgen::Pcm& pcm, std::size_t frames, bool looped) {
    const auto channels = static_cast<std::size_t>(pcm.channels);
    const std::size_t length = pcm.samples.size() / channels;
    std::vector<std::int16_t> out(frames * 2, 0);
    for (std::size_t f = 0; f < frames && (looped || f < length); ++f) {
        out[2 * f] = pcm.samples[(f % length) * channels];
        out[2 * f + 1] = pcm.samples[(f % length) * channels + channels - 1];
    }
    return out;
}

class SoundMixerTest : public testing::Test {
protected:
    void SetUp() override {
        write(ramp, made(1, 300, [](int f, int) { return static_cast<std::int16_t>(f * 10 - 1500); }));
        write(pair, made(2, 100, [](int f, int c) { return static_cast<std::int16_t>(c ? -f - 1 : f); }));
        write(loud, made(1, 50, [](int, int) { return std::int16_t{30000}; }));
        write(deep, made(1, 50, [](int, int) { return std::int16_t{-30000}; }));
        write(tick, made(1, 10, [](int, int) { return std::int16_t{100}; }));
        write(track, made(2, 2500, [](int f, int c) { return static_cast<std::int16_t>((c ? 1 : -1) * (f * 37 % 20000)); }));
        mixer.replaceSounds(engine::SoundBank::load(table, folder.path(), failures));
    }

    void write(SoundId sound, const soundgen::Pcm& pcm) {
        ASSERT_TRUE(soundgen::writeWav(fileOf(sound), pcm));
        files[sound] = pcm;
    }
    std::filesystem::path fileOf(SoundId sound) const {
        return folder.path() / (std::string(kSounds[sound].name) + ".wav");
    }

    // Mixed in calls that do not line up with the mixer's blocks or the sounds' ends.
    std::vector<std::int16_t> mix(std::size_t frames, std::size_t perCall = 700) {
        std::vector<std::int16_t> out(frames * 2);
        for (std::size_t at = 0; at < frames; at += perCall)
            mixer.mix(std::span(out).subspan(at * 2, std::min(perCall, frames - at) * 2));
        return out;
    }
    std::size_t lengthOf(SoundId sound) const {
        return files.at(sound).samples.size() / static_cast<std::size_t>(files.at(sound).channels);
    }

    TemporaryFolder folder;
    engine::SoundTable table{kSounds};
    std::map<SoundId, soundgen::Pcm> files;
    std::vector<std::string> failures;
    SoundMixer mixer;
};

TEST_F(SoundMixerTest, BankHoldsShortSoundsAsTheirFilesHaveThemAndStreamsTheTrack) {
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], fileOf(absent).string() + ": cannot be opened: No such file or directory");
    const engine::SoundBank& bank = mixer.sounds();
    EXPECT_EQ(bank.held(ramp)->channels, 1) << "mono stays mono";
    EXPECT_EQ(bank.held(pair)->channels, 2);
    EXPECT_EQ(bank.held(track), nullptr);
    ASSERT_NE(bank.streamed(track), nullptr);
    EXPECT_EQ(bank.heldSampleBytes(), (300 + 200 + 50 + 50 + 10) * sizeof(std::int16_t));
}

class OneShot : public SoundMixerTest, public testing::WithParamInterface<SoundId> {};

TEST_P(OneShot, PlaysItsFileOnceThenFreesItsVoice) {
    const SoundId sound = GetParam();
    mixer.start(1, sound, false);
    std::vector<std::int16_t> out = mix(lengthOf(sound) - 1);
    EXPECT_EQ(mixer.busyVoices(), 1) << "one frame is left";
    for (const std::size_t frames : {1, 300}) {
        const std::vector<std::int16_t> more = mix(frames);
        out.insert(out.end(), more.begin(), more.end());
        EXPECT_EQ(mixer.busyVoices(), 0) << "its last frame is mixed";
    }
    EXPECT_EQ(out, heard(files[sound], lengthOf(sound) + 300, false));
}

class Looped : public SoundMixerTest, public testing::WithParamInterface<SoundId> {};

TEST_P(Looped, RunsOnIntoItsStartWithoutAGap) {
    const SoundId sound = GetParam();
    mixer.start(1, sound, true);
    const std::size_t frames = lengthOf(sound) * 5 / 2;
    EXPECT_EQ(mix(frames), heard(files[sound], frames, true));
    EXPECT_EQ(mixer.busyVoices(), 1);
}

std::string nameOf(const testing::TestParamInfo<SoundId>& p) { return std::string(kSounds[p.param].name); }
INSTANTIATE_TEST_SUITE_P(HeldAndStreamed, OneShot, testing::Values(ramp, pair, track), nameOf);
INSTANTIATE_TEST_SUITE_P(HeldAndStreamed, Looped, testing::Values(ramp, track), nameOf);

TEST_F(SoundMixerTest, VoicesAreSummedAndClampedToSixteenBits) {
    struct Case {
        std::vector<SoundId> sounds;
        std::int16_t sample;
    };
    const Case cases[] = {
        {{loud}, 30000}, {{loud, loud}, 32767}, {{deep, deep}, -32768}, {{loud, deep}, 0}, {{loud, loud, deep}, 30000},
    };
    for (const Case& c : cases) {
        int playback = 1;
        for (SoundId s : c.sounds) mixer.start(playback++, s, false);
        const std::vector<std::int16_t> out = mix(50);
        EXPECT_EQ(out.front(), c.sample) << c.sounds.size() << " voices";
        EXPECT_EQ(out.back(), c.sample) << c.sounds.size() << " voices";
        ASSERT_EQ(mixer.busyVoices(), 0);
    }
}

TEST_F(SoundMixerTest, ReleaseStopsOnlyItsOwnPlayback) {
    mixer.start(1, ramp, true);
    mixer.start(2, pair, true);
    mixer.release(1);
    mixer.release(1);   // already released
    mixer.release(99);  // never started
    EXPECT_EQ(mixer.busyVoices(), 1);
    EXPECT_EQ(mix(150), heard(files[pair], 150, true));
}

TEST_F(SoundMixerTest, AFinishedOneShotsPlaybackNoLongerStopsItsVoicesNextOwner) {
    mixer.start(1, tick, false);
    mix(10);
    mixer.start(2, tick, true);
    mixer.release(1);
    EXPECT_EQ(mixer.busyVoices(), 1);
}

TEST_F(SoundMixerTest, TheThirtyThirdPlaybackIsSilent) {
    for (int playback = 1; playback <= SoundMixer::kVoices + 1; ++playback) mixer.start(playback, tick, true);
    EXPECT_EQ(mixer.busyVoices(), SoundMixer::kVoices);
    EXPECT_EQ(mix(1)[0], 100 * SoundMixer::kVoices);
    mixer.release(SoundMixer::kVoices + 1);  // never had a voice: nothing stops
    EXPECT_EQ(mix(1)[0], 100 * SoundMixer::kVoices);
    mixer.release(1);
    mixer.start(100, tick, true);  // the voice 1 left serves a new playback
    EXPECT_EQ(mix(1)[0], 100 * SoundMixer::kVoices);
}

TEST_F(SoundMixerTest, SoundsNotLoadedStaySilent) {
    for (SoundId sound : {SoundId{absent}, SoundId{99}, SoundId{-1}}) mixer.start(1, sound, true);
    EXPECT_EQ(mixer.busyVoices(), 0);
    EXPECT_EQ(mix(10), std::vector<std::int16_t>(20, 0));
}

TEST_F(SoundMixerTest, ReplacingTheSoundsStopsEveryVoice) {
    mixer.start(1, ramp, true);
    mixer.start(2, track, true);
    const engine::SoundBank old = mixer.replaceSounds({});
    EXPECT_NE(old.held(ramp), nullptr) << "handed back";
    EXPECT_EQ(mixer.busyVoices(), 0);
    mixer.start(3, ramp, true);
    EXPECT_EQ(mix(10), std::vector<std::int16_t>(20, 0));
}

// A track is read as it plays; one that loses samples on the disk ends where
// they end instead of looping on nothing.
TEST_F(SoundMixerTest, ALoopedTrackCutShortOnTheDiskEndsWhereItsSamplesEnd) {
    mixer.start(1, track, true);
    mix(1000);
    std::filesystem::resize_file(fileOf(track), 44 + 1500 * 4);  // the 44-byte header and 1500 frames
    const std::vector<std::int16_t> out = mix(1000);
    EXPECT_EQ(mixer.busyVoices(), 0);
    std::vector<std::int16_t> expected = heard(files[track], 1500, false);
    expected.erase(expected.begin(), expected.begin() + 2000);
    expected.resize(2000, 0);
    EXPECT_EQ(out, expected);
}

}  // namespace
