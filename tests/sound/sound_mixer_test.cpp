/*
 * Writes small WAV files into a temporary folder, loads them into a mixer and compares its output,
 * sample by sample, with a stream computed straight from the same samples. The fixture keeps the
 * samples of the files it wrote, and heard() turns them into the expected stream. Playbacks
 * normally pass through start(), which claims a ring from the reader, and mix(), which lets the
 * reader run before each mixer call. Both happen on the test's own thread, so no result depends on
 * timing. Output comes out late by the limiter's delay, so expected streams and comparisons are
 * shifted by `delay` samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/sound_mixer.hpp"
#include "engine/audio/stream_reader.hpp"
#include "tests/platform/temporary_folder.hpp"
#include "tools/soundgen/wav_writer.hpp"

namespace engine::test {
namespace {

using engine::SoundId;
using engine::SoundMixer;

constexpr engine::SoundInfo sounds[] = {
    {"ramp", -1, 1},         // mono, a different value in every frame
    {"pair", -1, 1},         // stereo, left and right apart
    {"loud", -1, 1},         // mono, +30000 throughout
    {"deep", -1, 1},         // mono, -30000 throughout
    {"tick", -1, 1},         // mono, 100 throughout
    {"track", -1, 1, true},  // stereo, streamed: a head, then ring blocks, the last one short
    {"absent", -1, 1},       // has no file
};
// Each value is the index of its row in `sounds`, so the two lists must keep the same order;
// fileOf() and nameOf() index the table with them.
enum : SoundId { ramp, pair, loud, deep, tick, track, absent };
// Shorter than the track's 5000 frames, so 4300 of them have to come through a ring.
constexpr std::size_t headFrames = 700;
// Two samples per frame, since the mixer's output is interleaved stereo whatever the file holds;
// signed because it is added to iterators.
constexpr auto delay = static_cast<std::ptrdiff_t>(SoundMixer::delayFrames * 2);  // in samples

// Frames on the outside and channels on the inside give the interleaved order: left then right of
// frame 0, then of frame 1.
soundgen::Pcm made(int channels, int frames, const std::function<std::int16_t(int frame, int channel)>& value) {
    soundgen::Pcm pcm{channels, {}};
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) pcm.samples.push_back(value(f, c));
    return pcm;
}

// Rounds to nearest instead of truncating; the comparisons are exact, so a different rounding here
// would put them off by one.
std::int16_t leveled(int sample) {
    return static_cast<std::int16_t>(std::lrint(static_cast<float>(sample) * SoundMixer::masterLevel));
}

// What the mixer should put out for a file: its frames in order at the master
// level, a mono sample on both sides, from its start again for as long as a loop
// runs, silence after a one-shot; all of it the limiter's delay late.
std::vector<std::int16_t> heard(const soundgen::Pcm& pcm, std::size_t frames, bool looped) {
    const auto channels = static_cast<std::size_t>(pcm.channels);
    const std::size_t length = pcm.samples.size() / channels;
    // Room for the delay and for all the frames, so the loop can write each frame at its shifted
    // place without a bounds check; the last resize cuts off what would come out after the frames
    // asked for.
    std::vector<std::int16_t> out(frames * 2 + delay, 0);
    for (std::size_t f = 0; f < frames && (looped || f < length); ++f) {
        out[delay + 2 * f] = leveled(pcm.samples[(f % length) * channels]);
        // channels - 1 picks the right sample of a stereo frame and, for mono, the same sample as
        // the line above. Frame 120 of a looped 100-frame stereo file reads samples 40 and 41.
        out[delay + 2 * f + 1] = leveled(pcm.samples[(f % length) * channels + channels - 1]);
    }
    out.resize(frames * 2);
    return out;
}

class SoundMixerTest : public testing::Test {
protected:
    // The files must exist before the bank is loaded, and the reader gets its sounds from the bank
    // the mixer then owns. Nothing is written for `absent`, which leaves exactly one failure. Left
    // and right differ in `pair` and `track`, so swapped or merged channels would show.
    void SetUp() override {
        write(ramp, made(1, 300, [](int f, int) { return static_cast<std::int16_t>(f * 10 - 1500); }));
        write(pair, made(2, 100, [](int f, int c) { return static_cast<std::int16_t>(c ? -f - 1 : f); }));
        write(loud, made(1, 50, [](int, int) { return std::int16_t{30000}; }));
        write(deep, made(1, 50, [](int, int) { return std::int16_t{-30000}; }));
        write(tick, made(1, 10, [](int, int) { return std::int16_t{100}; }));
        write(track, made(2, 5000, [](int f, int c) { return static_cast<std::int16_t>((c ? 1 : -1) * (f * 37 % 20000)); }));
        mixer.replaceSounds(engine::SoundBank::load(table, folder.path(), failures, headFrames));
        reader.useSounds(mixer.sounds());
    }

    // Remembers the samples along with writing them, so expectations follow when a test writes a
    // sound again; the mixer hears the new file only after another load.
    void write(SoundId sound, const soundgen::Pcm& pcm) {
        ASSERT_TRUE(soundgen::writeWav(fileOf(sound), pcm));
        files[sound] = pcm;
    }
    std::filesystem::path fileOf(SoundId sound) const {
        return folder.path() / (std::string(sounds[sound].name) + ".wav");
    }
    // Claims a ring even for sounds that are not streamed and hands on whatever the reader
    // answers; false means that no voice took the playback.
    bool start(int playback, SoundId sound, bool looped) {
        return mixer.start(playback, sound, looped, reader.claim(sound, looped));
    }

    // Mixed in calls that do not line up with the mixer's blocks or the sounds'
    // ends, the reader keeping the rings full between them.
    std::vector<std::int16_t> mix(std::size_t frames, std::size_t perCall = 700) {
        std::vector<std::int16_t> out(frames * 2);
        for (std::size_t at = 0; at < frames; at += perCall) {
            reader.readAhead();
            // The last call is shortened to what is left: 1000 frames are mixed as 700 and then
            // 300.
            mixer.mix(std::span(out).subspan(at * 2, std::min(perCall, frames - at) * 2));
        }
        return out;
    }
    std::size_t lengthOf(SoundId sound) const {
        return files.at(sound).samples.size() / static_cast<std::size_t>(files.at(sound).channels);
    }

    TemporaryFolder folder;
    engine::SoundTable table{sounds};
    std::map<SoundId, soundgen::Pcm> files;
    std::vector<std::string> failures;
    // Declared before the reader, which is built on it and is therefore destroyed first.
    std::ostringstream faults;
    engine::StreamReader reader{faults};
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
    EXPECT_EQ(bank.streamed(track)->head.frames(), headFrames);
    // Counted in samples, so the stereo `pair` adds 200 for its 100 frames and the track only its
    // head, 1400: 2010 samples of two bytes, 4020 bytes in all.
    EXPECT_EQ(bank.heldSampleBytes(), (300 + 200 + 50 + 50 + 10 + headFrames * 2) * sizeof(std::int16_t));
}

TEST_F(SoundMixerTest, AStreamedSoundNoLongerThanItsHeadIsHeldWhole) {
    // The head is exactly as long as the track here, the limit at which a sound marked as streamed
    // is still held whole.
    const engine::SoundBank bank = engine::SoundBank::load(table, folder.path(), failures, lengthOf(track));
    ASSERT_NE(bank.held(track), nullptr);
    EXPECT_EQ(bank.held(track)->samples, files[track].samples);
}

class OneShot : public SoundMixerTest, public testing::WithParamInterface<SoundId> {};

// Stops one frame short of the end, then mixes that frame, then 300 more. The voice comes free
// with the mixing of its last frame, although the limiter still has the sound's tail to put out;
// the pieces joined together must hold that tail and then silence.
TEST_P(OneShot, PlaysItsFileOnceThenFreesItsVoice) {
    const SoundId sound = GetParam();
    ASSERT_TRUE(start(1, sound, false));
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
    ASSERT_TRUE(start(1, sound, true));
    // Two and a half laps, so the seam is crossed twice and the output ends in the middle of a
    // lap: 750 frames for `ramp`, 12500 for the track.
    const std::size_t frames = lengthOf(sound) * 5 / 2;
    EXPECT_EQ(mix(frames), heard(files[sound], frames, true));
    EXPECT_EQ(mixer.busyVoices(), 1);
}

std::string nameOf(const testing::TestParamInfo<SoundId>& p) { return std::string(sounds[p.param].name); }
INSTANTIATE_TEST_SUITE_P(HeldAndStreamed, OneShot, testing::Values(ramp, pair, track), nameOf);
INSTANTIATE_TEST_SUITE_P(HeldAndStreamed, Looped, testing::Values(ramp, track), nameOf);

// Summed, at the master level, and turned down as a whole where that still
// comes near full scale: never clipped.
TEST_F(SoundMixerTest, VoicesAreSummedAtTheMasterLevelAndKeptBelowFullScale) {
    struct Case {
        std::vector<SoundId> sounds;
        std::int16_t sample;
    };
    // Cast to the sample type, as the loud cases must come out at exactly this value, and at its
    // negative for the negative sum.
    const auto ceiling = static_cast<std::int16_t>(engine::PeakLimiter::ceiling);
    const Case cases[] = {
        {{loud}, leveled(30000)}, {{loud, loud}, ceiling},       {{deep, deep}, static_cast<std::int16_t>(-ceiling)},
        {{loud, deep}, 0},        {{loud, loud, deep}, leveled(30000)},
    };
    for (const Case& c : cases) {
        // A new mixer for each case, so neither voices nor limiter state carry over from the one
        // before. No ring is passed, which is enough for sounds held in memory.
        SoundMixer fresh;
        fresh.replaceSounds(engine::SoundBank::load(table, folder.path(), failures, headFrames));
        int playback = 1;
        for (SoundId s : c.sounds) fresh.start(playback++, s, false);
        std::vector<std::int16_t> out(2 * 200);
        fresh.mix(out);
        // Ten frames, taken one limiter step after the sounds first come out. They have to lie
        // within the 50 frames the sounds last, or the window would run into the silence behind
        // them. In the last case 30000 + 30000 - 30000 leaves 30000, so opposite voices cancel
        // before the level is judged.
        const auto sounding = std::span(out).subspan(delay + 2 * engine::PeakLimiter::stepFrames, 2 * 10);
        for (const std::int16_t sample : sounding) EXPECT_EQ(sample, c.sample) << c.sounds.size() << " voices";
        EXPECT_EQ(fresh.busyVoices(), 0);
    }
}

TEST_F(SoundMixerTest, ReleaseFadesOnlyItsOwnPlayback) {
    start(1, ramp, true);
    start(2, pair, true);
    mixer.release(1);
    mixer.release(1);   // already fading
    mixer.release(99);  // never started
    const std::vector<std::int16_t> out = mix(SoundMixer::fadeFrames + 150);
    EXPECT_EQ(mixer.busyVoices(), 1) << "the fade is over";
    std::vector<std::int16_t> alone = heard(files[pair], SoundMixer::fadeFrames + 150, true);
    // Only the part after the fade is compared, where `ramp` adds nothing more. Both playbacks
    // began at frame 0, so this also shows that `pair` kept its place while the other faded.
    EXPECT_TRUE(std::equal(out.begin() + delay + SoundMixer::fadeFrames * 2, out.end(),
                           alone.begin() + delay + SoundMixer::fadeFrames * 2));
}

// A track stopped by a pause or a room change eases out over a few
// milliseconds from where it was, never stopping in one sample.
TEST_F(SoundMixerTest, AReleasedTrackFadesOutSmoothlyFromWhereItWas) {
    write(loud, made(1, 5000, [](int, int) { return std::int16_t{30000}; }));
    mixer.replaceSounds(engine::SoundBank::load(table, folder.path(), failures, headFrames));
    start(1, loud, true);
    mix(1000);
    mixer.release(1);
    const std::vector<std::int16_t> out = mix(SoundMixer::fadeFrames + 100);
    // The first `delay` samples of this mix were mixed before the release and are only now coming
    // out; the fade starts behind them.
    const auto fade = std::span(out).subspan(delay, SoundMixer::fadeFrames * 2);
    EXPECT_EQ(fade[0], leveled(30000)) << "the fade begins at the level it was at";
    int steepest = 0;
    // Steps by two to follow the left side alone, which is enough since a mono sound is the same
    // on both. The level may never rise, and no single frame may drop it by one percent of where
    // it began.
    for (std::size_t i = 2; i < fade.size(); i += 2) {
        EXPECT_LE(fade[i], fade[i - 2]) << "frame " << i / 2;
        steepest = std::max(steepest, fade[i - 2] - fade[i]);
    }
    EXPECT_LT(steepest, leveled(30000) / 100) << "no step a player hears as a click";
    EXPECT_LT(fade[fade.size() - 2], leveled(30000) / 1000);
    EXPECT_EQ(out[delay + SoundMixer::fadeFrames * 2], 0) << "silent once it is over";
    EXPECT_EQ(mixer.busyVoices(), 0);
}

TEST_F(SoundMixerTest, AFinishedOneShotsPlaybackNoLongerStopsItsVoicesNextOwner) {
    start(1, tick, false);
    // Exactly the ten frames of `tick`, so its voice is free again and the next playback can take
    // it.
    mix(10);
    start(2, tick, true);
    mixer.release(1);
    EXPECT_EQ(mixer.busyVoices(), 1);
    // A voice that is fading still counts as busy until its fade is over, so a wrongly accepted
    // release would show only after a whole fade has been mixed.
    mix(SoundMixer::fadeFrames);
    EXPECT_EQ(mixer.busyVoices(), 1);
}

TEST_F(SoundMixerTest, TheThirtyThirdPlaybackIsSilent) {
    // The last frame put out lags by delayFrames, so after delayFrames + 1 frames it is the first
    // one mixed in this call: the voices as they are now, not as they were before.
    const auto sounding = [this] { return mix(SoundMixer::delayFrames + 1).back(); };
    for (int playback = 1; playback <= SoundMixer::voiceCount + 1; ++playback)
        EXPECT_EQ(start(playback, tick, true), playback <= SoundMixer::voiceCount);
    EXPECT_EQ(mixer.busyVoices(), SoundMixer::voiceCount);
    // The level is applied to the sum, with one rounding; leveling each voice and adding the
    // results could differ by several units.
    const std::int16_t all = leveled(100 * SoundMixer::voiceCount);
    EXPECT_EQ(sounding(), all);
    mixer.release(SoundMixer::voiceCount + 1);  // never had a voice: nothing stops
    EXPECT_EQ(sounding(), all);
    mixer.release(1);
    // Voice 1 is taken until its fade has been mixed to the end, so a start before this would
    // still find every voice busy.
    mix(SoundMixer::fadeFrames);
    EXPECT_TRUE(start(100, tick, true)) << "the voice 1 left serves a new playback";
    EXPECT_EQ(sounding(), all);
}

TEST_F(SoundMixerTest, SoundsNotLoadedStaySilent) {
    // One id has a row in the table but no file; the other two lie outside the table, past its end
    // and below zero.
    for (SoundId sound : {SoundId{absent}, SoundId{99}, SoundId{-1}}) EXPECT_FALSE(start(1, sound, true));
    EXPECT_FALSE(mixer.start(1, track, true, nullptr)) << "a streamed sound needs a ring";
    EXPECT_EQ(mixer.busyVoices(), 0);
    EXPECT_EQ(mix(10), std::vector<std::int16_t>(20, 0));
}

TEST_F(SoundMixerTest, ReplacingTheSoundsStopsEveryVoiceAndRetiresItsRing) {
    start(1, ramp, true);
    engine::StreamRing* ring = reader.claim(track, true);
    ASSERT_TRUE(mixer.start(2, track, true, ring));
    // The old bank is returned, not destroyed inside the call, and the voices that used it are
    // stopped first. Its ring is retired by this call itself, with no fade and no mix in between.
    const engine::SoundBank old = mixer.replaceSounds({});
    EXPECT_NE(old.held(ramp), nullptr) << "handed back";
    EXPECT_EQ(mixer.busyVoices(), 0);
    EXPECT_EQ(ring->use(), engine::StreamRing::Use::Retired);
    // The reader still has the old sounds; it is the mixer's own empty bank that refuses the
    // start.
    EXPECT_FALSE(start(3, ramp, true));
    EXPECT_EQ(mix(10), std::vector<std::int16_t>(20, 0));
}

// The callback never waits for the disk: a track whose reader is behind goes
// silent where it is and goes on from there when the blocks come.
TEST_F(SoundMixerTest, AStreamWhoseReaderIsBehindWaitsInSilenceAndGoesOn) {
    ASSERT_TRUE(mixer.start(1, track, true, reader.claim(track, true)));
    std::vector<std::int16_t> out(2 * (headFrames + 300));
    // Mixed directly, as the fixture's mix() would let the reader run first. Only the 700 frames
    // of the head can sound, then 300 of silence.
    mixer.mix(out);  // the reader has not run at all
    soundgen::Pcm head = files[track];
    head.samples.resize(headFrames * 2);
    EXPECT_EQ(out, heard(head, headFrames + 300, false));
    EXPECT_EQ(mixer.busyVoices(), 1);
    const std::vector<std::int16_t> later = mix(1000);
    const std::vector<std::int16_t> all = heard(files[track], headFrames + 1000, true);
    // The silent frames do not count as played: the first frame of the second mix is frame 700 of
    // the track, not 1000. Both sides skip `delay` samples, because the start of `later` is still
    // the silence mixed before.
    EXPECT_TRUE(std::equal(later.begin() + delay, later.end(), all.begin() + 2 * headFrames + delay))
        << "on from the frame after the head";
}

}  // namespace

}  // namespace engine::test
