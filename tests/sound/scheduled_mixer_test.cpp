#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/scheduled_mixer.hpp"
#include "engine/sdl/device_audio.hpp"
#include "tests/platform/temporary_folder.hpp"
#include "tools/soundgen/wav_writer.hpp"

namespace engine::test {
namespace {

using engine::ScheduledMixer;
using engine::SoundId;
using engine::SoundMixer;
using Time = ScheduledMixer::Time;

constexpr std::size_t bufferFrames = engine::DeviceAudio::bufferFrames;  // the buffer the game asks for
constexpr std::size_t stepFrames = engine::wavRate / 60;  // 735: one frame of the game
constexpr double step = 1.0 / 60;                          // s
constexpr std::size_t fade = SoundMixer::fadeFrames;

constexpr engine::SoundInfo sounds[] = {
    {"beep", -1, 3},         // mono, exactly its three frames long, 1000 + its frame in every frame
    {"hum", -1, 5},          // mono, 10000 throughout
    {"track", -1, 9, true},  // stereo, streamed
    {"absent", -1, 1},       // has no file
};
enum : SoundId { beep, hum, track, absent };
constexpr std::size_t beepFrames = 3 * stepFrames;
constexpr std::size_t headFrames = 1000;
constexpr std::size_t trackFrames = 6000;

// As the mixer scales a sum: in float.
std::int16_t leveled(double sample) {
    return static_cast<std::int16_t>(std::lrint(static_cast<float>(sample) * SoundMixer::masterLevel));
}
std::int16_t trackSample(std::size_t frame, int channel) {
    return static_cast<std::int16_t>((channel ? 1 : -1) * static_cast<int>(frame % trackFrames * 7 % 9000));
}

soundgen::Pcm made(int channels, std::size_t frames, const std::function<std::int16_t(std::size_t, int)>& value) {
    soundgen::Pcm pcm{channels, {}};
    for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) pcm.samples.push_back(value(f, c));
    return pcm;
}

// The device as a test drives it: callbacks of a device buffer exactly on time, the
// stream's frame f playing at origin + f / 44100 s, and a reader that keeps up.
class ScheduledMixerTest : public testing::Test {
protected:
    void SetUp() override {
        write(beep, made(1, beepFrames, [](std::size_t f, int) { return static_cast<std::int16_t>(1000 + f); }));
        write(hum, made(1, 3000, [](std::size_t, int) { return std::int16_t{10000}; }));
        write(track, made(2, trackFrames, trackSample));
        std::vector<std::string> failures;
        mixer.replaceSounds(engine::SoundBank::load(table, folder.path(), failures, headFrames), table);
    }
    void write(SoundId sound, const soundgen::Pcm& pcm) {
        ASSERT_TRUE(soundgen::writeWav(folder.path() / (std::string(sounds[sound].name) + ".wav"), pcm));
    }

    static Time at(double seconds) {
        return origin + std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    }
    // Where a command stamped `seconds` after the first callback should be heard.
    static std::size_t heardAt(double seconds) {
        return static_cast<std::size_t>(
            std::lround((seconds + std::chrono::duration<double>(ScheduledMixer::latency).count()) * engine::wavRate));
    }
    void startAt(double seconds, int playback, SoundId sound, bool looped) {
        mixer.stepDue(at(seconds));
        mixer.start(playback, sound, looped);
    }
    void releaseAt(double seconds, int playback) {
        mixer.stepDue(at(seconds));
        mixer.release(playback);
    }
    // Callbacks until at least `frames` frames have come out.
    void play(std::size_t frames) {
        while (out.size() < frames * 2) {
            mixer.reader().readAhead();
            const std::size_t first = out.size() / 2;
            out.resize(out.size() + bufferFrames * 2);
            const auto when = std::chrono::nanoseconds(std::llround(static_cast<double>(first) * 1e9 / engine::wavRate));
            mixer.mix(origin + when + std::exchange(wokenLate, {}), std::span(out).subspan(first * 2));
        }
    }
    std::int16_t left(std::size_t frame) const { return out[frame * 2]; }
    std::int16_t right(std::size_t frame) const { return out[frame * 2 + 1]; }

    static constexpr Time origin = Time{} + std::chrono::seconds(100);
    TemporaryFolder folder;
    engine::SoundTable table{sounds};
    std::ostringstream faults;
    ScheduledMixer mixer{faults};
    std::vector<std::int16_t> out;
    std::chrono::nanoseconds wokenLate{};  // the next callback's
};

struct Due {
    const char* name;
    double seconds;  // after the first callback
};
const Due dues[] = {
    {"BeforeTheFirstCallback", -0.03},
    {"WithTheFirstCallback", 0},
    {"MidBuffer", 0.0031},
    {"OnABufferEdge", 3 * 512.0 / 44100 - 0.05},
    {"ManyBuffersOn", 0.5137},
};

class Landing : public ScheduledMixerTest, public testing::WithParamInterface<Due> {};

TEST_P(Landing, AStartIsHeardOnTheSampleItsStepsTimeGives) {
    startAt(GetParam().seconds, 1, beep, false);
    const std::size_t frame = heardAt(GetParam().seconds);
    play(frame + beepFrames + 100);
    EXPECT_EQ(left(frame - 1), 0);
    EXPECT_EQ(left(frame), leveled(1000)) << "its first sample";
    EXPECT_EQ(right(frame), leveled(1000));
    EXPECT_EQ(left(frame + beepFrames - 1), leveled(1000 + beepFrames - 1)) << "its last";
    EXPECT_EQ(left(frame + beepFrames), 0);
}

TEST_P(Landing, AReleaseFadesFromTheSampleItsStepsTimeGives) {
    startAt(-0.04, 1, hum, true);
    releaseAt(GetParam().seconds + 0.1, 1);
    const std::size_t frame = heardAt(GetParam().seconds + 0.1);
    play(frame + fade + 100);
    EXPECT_EQ(left(frame - 1), leveled(10000));
    EXPECT_EQ(left(frame + fade / 2), leveled(5000)) << "half way down its fade";
    EXPECT_EQ(left(frame + fade), 0);
    EXPECT_EQ(mixer.busyVoices(), 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, Landing, testing::ValuesIn(dues),
                         [](const testing::TestParamInfo<Due>& p) { return std::string(p.param.name); });

// The sounds of one step stay together although the callback took them in two
// goes and its estimate of the stream moved in between.
TEST_F(ScheduledMixerTest, TheSoundsOfOneStepLandOnOneSample) {
    startAt(0.2, 1, beep, false);
    play(bufferFrames);
    wokenLate = -std::chrono::milliseconds(3);  // early: the estimate moves on
    play(2 * bufferFrames);
    mixer.start(2, beep, false);
    play(heardAt(0.2) + 10);
    EXPECT_EQ(left(heardAt(0.2) - 1), 0);
    EXPECT_EQ(left(heardAt(0.2)), leveled(2 * 1000));
}

// The model releases a one-shot at its start's frame plus its length; a due
// time a little early must not cut its end, and a pause before that must.
struct Release {
    const char* name;
    double after;  // s after its start
    bool whole;
};
const Release releases[] = {
    {"AtItsLength", 3 * step, true},
    {"ALittleEarly", 3 * step - 0.0003, true},
    {"Later", 3 * step + 0.01, true},
    {"AStepEarly", 2 * step, false},
};

class OneShotRelease : public ScheduledMixerTest, public testing::WithParamInterface<Release> {};

TEST_P(OneShotRelease, PlaysWholeWhenReleasedAsItsLastFrameEndsAndFadesWhenCutShort) {
    const Release c = GetParam();
    startAt(0.01, 1, beep, false);
    releaseAt(0.01 + c.after, 1);
    const std::size_t frame = heardAt(0.01);
    play(frame + beepFrames + 100);
    const std::size_t last = beepFrames - 1;
    EXPECT_EQ(left(frame + last), c.whole ? leveled(1000.0 + last) : 0);
    const std::size_t cut = heardAt(0.01 + c.after) - frame;
    if (!c.whole) {
        const std::size_t half = cut + fade / 2;
        EXPECT_EQ(left(frame + half), leveled((1000.0 + static_cast<double>(half)) / 2)) << "half way down";
    }
}

INSTANTIATE_TEST_SUITE_P(Releases, OneShotRelease, testing::ValuesIn(releases),
                         [](const testing::TestParamInfo<Release>& p) { return std::string(p.param.name); });

// The next-level button starts the play music and the restarted room pauses it
// and starts it again in the next frame: it is heard once, from the restart.
TEST_F(ScheduledMixerTest, ATrackRestartedWithinOneStepIsHeardOnceFromTheRestart) {
    startAt(0.02, 1, track, true);
    releaseAt(0.02 + step, 1);
    mixer.start(2, track, true);
    const std::size_t frame = heardAt(0.02 + step);
    play(frame + 2 * trackFrames);
    for (std::size_t f = 0; f < frame; ++f) ASSERT_EQ(left(f), 0) << "nothing before the restart, frame " << f;
    for (std::size_t f = 0; f < 2 * trackFrames - bufferFrames; ++f) {
        ASSERT_EQ(left(frame + f), leveled(trackSample(f, 0))) << "frame " << f << " of the restart";
        ASSERT_EQ(right(frame + f), leveled(trackSample(f, 1))) << "frame " << f << " of the restart";
    }
    EXPECT_EQ(mixer.busyVoices(), 1);
}

TEST_F(ScheduledMixerTest, APlaybackReleasedLaterThanOneStepPlaysUpToItsRelease) {
    startAt(0.02, 1, hum, true);
    releaseAt(0.02 + 2 * step, 1);
    play(heardAt(0.02 + 2 * step) + fade + 100);
    EXPECT_EQ(left(heardAt(0.02)), leveled(10000));
    EXPECT_EQ(left(heardAt(0.02 + 2 * step) - 1), leveled(10000));
    EXPECT_EQ(left(heardAt(0.02 + 2 * step) + fade), 0);
}

// A step run late (after a stall) sends its commands after the buffer they
// belong to was mixed: they sound at once, in the next one.
TEST_F(ScheduledMixerTest, ACommandThatComesTooLateSoundsAtTheStartOfTheNextBuffer) {
    play(10 * bufferFrames);
    startAt(0, 1, beep, false);
    play(12 * bufferFrames);
    const std::size_t frame = 10 * bufferFrames + SoundMixer::delayFrames;
    EXPECT_EQ(left(frame - 1), 0);
    EXPECT_EQ(left(frame), leveled(1000));
}

TEST_F(ScheduledMixerTest, ReleaseStopsOnlyItsOwnPlayback) {
    startAt(0, 1, hum, true);
    mixer.start(2, hum, true);
    mixer.start(3, track, true);
    play(heardAt(0) + 10);
    EXPECT_EQ(mixer.busyVoices(), 3);
    releaseAt(0.1, 1);
    mixer.release(1);   // already released
    mixer.release(99);  // never started
    play(heardAt(0.1) + fade + 10);
    EXPECT_EQ(mixer.busyVoices(), 2);
    releaseAt(0.2, 2);
    mixer.release(3);
    play(heardAt(0.2) + fade + 10);
    EXPECT_EQ(mixer.busyVoices(), 0);
}

TEST_F(ScheduledMixerTest, ReleasedVoicesServeNewPlaybacks) {
    int playback = 1;
    mixer.stepDue(at(0));
    for (int i = 0; i < SoundMixer::voiceCount; ++i) mixer.start(playback++, hum, true);
    mixer.start(playback++, beep, true);  // no voice left: silent
    play(heardAt(0) + 10);
    EXPECT_EQ(mixer.busyVoices(), SoundMixer::voiceCount);
    mixer.stepDue(at(0.1));
    for (int p = 1; p <= SoundMixer::voiceCount + 1; ++p) mixer.release(p);
    mixer.stepDue(at(0.2));
    for (int i = 0; i < SoundMixer::voiceCount; ++i) mixer.start(playback++, beep, true);
    play(heardAt(0.2) + 10);
    EXPECT_EQ(mixer.busyVoices(), SoundMixer::voiceCount);
}

TEST_F(ScheduledMixerTest, AStreamedPlaybackFindingEveryRingInUseIsSilent) {
    mixer.stepDue(at(0));
    for (int p = 1; p <= engine::StreamReader::ringCount + 1; ++p) mixer.start(p, track, true);
    play(heardAt(0) + 10);
    EXPECT_EQ(mixer.busyVoices(), engine::StreamReader::ringCount);
}

TEST_F(ScheduledMixerTest, SoundsNotLoadedStaySilent) {
    mixer.stepDue(at(0));
    for (SoundId sound : {SoundId{absent}, SoundId{99}, SoundId{-1}}) mixer.start(1, sound, true);
    play(heardAt(0) + 100);
    EXPECT_EQ(mixer.busyVoices(), 0);
    EXPECT_EQ(out, std::vector<std::int16_t>(out.size(), 0));
}

TEST_F(ScheduledMixerTest, ReplacingTheSoundsDropsWhatWasOnItsWay) {
    startAt(0, 1, hum, true);
    startAt(0, 2, track, true);
    std::vector<std::string> failures;
    const engine::SoundBank old =
        mixer.replaceSounds(engine::SoundBank::load(table, folder.path(), failures, headFrames), table);
    EXPECT_NE(old.held(hum), nullptr) << "handed back";
    play(heardAt(0) + 100);
    EXPECT_EQ(mixer.busyVoices(), 0);
    EXPECT_EQ(out, std::vector<std::int16_t>(out.size(), 0));
    startAt(0.1, 3, track, true);
    play(heardAt(0.1) + 100);
    EXPECT_EQ(mixer.busyVoices(), 1) << "every ring is free again";
}

}  // namespace

}  // namespace engine::test
