/*
 * Plays one streamed track through a real reader and mixer and harms its file at chosen moments,
 * to fix what is heard and what is reported. The file is written and loaded first, then a ring is
 * claimed and a playback started on it. mix() alternates the reader and the mixer on one thread,
 * so a test decides exactly what was read before the harm. Expected output is described as a list
 * of lap lengths, which laps() turns into samples. The bank holds the head in memory, so a
 * playback can fall back on it once the file fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/sound_mixer.hpp"
#include "engine/audio/stream_reader.hpp"
#include "tests/platform/temporary_folder.hpp"
#include "tests/sound/file_harm.hpp"
#include "tools/soundgen/wav_writer.hpp"

namespace engine::test {
namespace {

using engine::SoundId;
using engine::SoundMixer;
using engine::StreamRing;

// One row, so the track's id is 0; its name is also that of the file the fixture writes.
constexpr engine::SoundInfo sounds[] = {{"track", -1, 1, true}};
constexpr SoundId track = 0;
constexpr std::size_t headFrames = 1000;
constexpr std::size_t trackFrames = 6000;  // a head, two whole blocks and a short one
// The 12 bytes of the RIFF header, 24 of the fmt chunk and 8 before the data; added to a frame's
// byte offset, it gives the place in the file.
constexpr std::size_t headerBytes = 44;

// Differs from frame to frame within a lap and is never 0: frame 0 gives 1 and frame 5999 gives
// 17998. The left side is the negative of the right, so a mix-up of the two shows.
std::int16_t sampleOf(std::size_t frame, int channel) {
    const auto v = static_cast<std::int16_t>(frame % trackFrames * 3 % 20000 + 1);
    return channel ? v : static_cast<std::int16_t>(-v);
}

struct Harm {
    const char* name;
    std::function<void(const std::filesystem::path& file)> doTo;
    const char* said;  // what the line on stderr says happened
};
// A stereo frame takes 4 bytes, so the first harm leaves 1500 frames and the second writes at
// frame 2000. Both places lie within the first block after the head, and the message names the
// frame where that block begins, 1000, not the place of the harm.
const Harm harms[] = {
    {"CutShort", [](const auto& file) { cutShort(file, headerBytes + 1500 * 4); },
     "is cut short on the disk (at frame 1000)"},
    {"WrittenOverInPlace", [](const auto& file) { writeOver(file, headerBytes + 8000); },
     "was written over on the disk (at frame 1000)"},
    {"FailsToRead", [](const auto& file) { failReads(file); }, "could not be read (at frame 1000)"},
};

// The track streamed as in the game, the test's own thread being both the
// reader and the callback.
class StreamReaderTest : public testing::Test {
protected:
    void SetUp() override {
        soundgen::Pcm pcm{2, {}};
        for (std::size_t f = 0; f < trackFrames; ++f)
            for (int c = 0; c < 2; ++c) pcm.samples.push_back(sampleOf(f, c));
        ASSERT_TRUE(soundgen::writeWav(file, pcm));
        // Done after the last write and before the bank opens the file.
        ageFile(file);
        std::vector<std::string> failures;
        mixer.replaceSounds(engine::SoundBank::load(table, folder.path(), failures, headFrames));
        reader.useSounds(mixer.sounds());
    }
    std::vector<std::int16_t> mix(std::size_t frames) {
        std::vector<std::int16_t> out(frames * 2);
        for (std::size_t at = 0; at < frames; at += 512) {
            // The reader goes first, so the blocks this call needs can already be in the ring.
            reader.readAhead();
            mixer.mix(std::span(out).subspan(at * 2, std::min<std::size_t>(512, frames - at) * 2));
        }
        return out;
    }
    // The first `frames` frames heard from laps of these lengths, the last
    // length repeating (silence after a lap of none).
    static std::vector<std::int16_t> laps(const std::vector<std::size_t>& lengths, std::size_t frames) {
        // Starts with the limiter's delay as silence, so it fits only a mix whose previous output
        // has died away.
        std::vector<std::int16_t> out(SoundMixer::delayFrames * 2, 0);
        // The index stays on the last length once it gets there, so {1000} loops the head forever
        // and {1000, 0} plays it once. A length of 0 ends the loop, which could otherwise never
        // fill the buffer; the resize adds the silence. The list must not be empty.
        for (std::size_t lap = 0; out.size() < frames * 2 && lengths[lap] > 0;
             lap = std::min(lap + 1, lengths.size() - 1))
            for (std::size_t f = 0; f < lengths[lap] && out.size() < frames * 2; ++f)
                for (int c = 0; c < 2; ++c)
                    out.push_back(static_cast<std::int16_t>(std::lrint(sampleOf(f, c) * SoundMixer::masterLevel)));
        out.resize(frames * 2, 0);
        return out;
    }

    TemporaryFolder folder;
    // The folder is resolved, not the file, which does not exist yet when the members are set up.
    // Reported faults are compared with this path.
    const std::filesystem::path file = std::filesystem::canonical(folder.path()) / "track.wav";
    engine::SoundTable table{sounds};
    std::ostringstream faults;
    engine::StreamReader reader{faults};
    SoundMixer mixer;
};

TEST_F(StreamReaderTest, ALoopedTrackPlaysWholeLapAfterLapFromMemoryAndTheRing) {
    ASSERT_TRUE(mixer.start(1, track, true, reader.claim(track, true)));
    EXPECT_EQ(mix(4 * trackFrames), laps({trackFrames}, 4 * trackFrames));
    EXPECT_EQ(faults.str(), "");
}

class HarmedTrack : public StreamReaderTest, public testing::WithParamInterface<Harm> {};

// What the player hears: the track's opening, held in memory, over and over,
// never silence and never the file's new bytes; one line says why.
TEST_P(HarmedTrack, GoesOnLoopingItsHeadAndSaysSoOnce) {
    ASSERT_TRUE(mixer.start(1, track, true, reader.claim(track, true)));
    // Nothing has been read ahead yet, so the first block asked for already meets the harm.
    GetParam().doTo(file);
    EXPECT_EQ(mix(5 * headFrames), laps({headFrames}, 5 * headFrames));
    EXPECT_EQ(faults.str(), "sound file " + file.string() + ' ' + GetParam().said +
                                "; from now on it plays only its first 1000 frames, held in memory\n");
    mixer.release(1);
    // The fade ends the playback, and the extra delay empties the limiter, so the next mix starts
    // from silence as laps() expects.
    mix(SoundMixer::fadeFrames + SoundMixer::delayFrames);
    ASSERT_TRUE(mixer.start(2, track, true, reader.claim(track, true)));
    EXPECT_EQ(mix(3 * headFrames), laps({headFrames}, 3 * headFrames)) << "a later playback too";
    const std::string said = faults.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one line for the file";
}

// What was read before the fault is played first: laps go on whole for as
// long as the ring held them.
TEST_P(HarmedTrack, PlaysOutWhatItHadReadFirst) {
    ASSERT_TRUE(mixer.start(1, track, true, reader.claim(track, true)));
    reader.readAhead();  // the ring fills before the file is harmed
    GetParam().doTo(file);
    // Rounded up, since the short block at the end of a lap takes a whole place in the ring: the
    // 5000 frames after the head need 3 blocks.
    const std::size_t blocksPerLap = (trackFrames - headFrames + StreamRing::blockFrames - 1) / StreamRing::blockFrames;
    const std::size_t wholeLaps = StreamRing::blockCount / blocksPerLap;
    // A ring of 8 blocks, say, would hold two whole laps and 2 blocks over. Blocks left over are
    // full ones, as only the third of a lap is short, so multiplying by blockFrames is exact. With
    // none left over this is just another head.
    const std::size_t lastLap = headFrames + StreamRing::blockCount % blocksPerLap * StreamRing::blockFrames;
    std::vector<std::size_t> lengths(wholeLaps, trackFrames);
    lengths.push_back(lastLap);
    lengths.push_back(headFrames);
    const std::size_t frames = wholeLaps * trackFrames + lastLap + 3 * headFrames;
    EXPECT_EQ(mix(frames), laps(lengths, frames));
}

TEST_P(HarmedTrack, AStreamedOneShotEndsAfterItsHead) {
    ASSERT_TRUE(mixer.start(1, track, false, reader.claim(track, false)));
    GetParam().doTo(file);
    // A one-shot does not fall back on looping: the head, then silence, and its voice is free.
    EXPECT_EQ(mix(2 * headFrames), laps({headFrames, 0}, 2 * headFrames));
    EXPECT_EQ(mixer.busyVoices(), 0);
}

INSTANTIATE_TEST_SUITE_P(WhilePlaying, HarmedTrack, testing::ValuesIn(harms),
                         [](const testing::TestParamInfo<Harm>& p) { return std::string(p.param.name); });

TEST_F(StreamReaderTest, ARingComesFreeOnceItsPlaybackHasEnded) {
    std::vector<StreamRing*> rings;
    for (int i = 0; i < engine::StreamReader::ringCount; ++i) rings.push_back(reader.claim(track, true));
    EXPECT_EQ(reader.claim(track, true), nullptr) << "every ring is in use";
    ASSERT_TRUE(mixer.start(1, track, true, rings[0]));
    mixer.release(1);
    // Exactly the fade and no more: the reader runs before each mixer call, so one further call
    // would let it free the ring before the check below.
    mix(SoundMixer::fadeFrames);
    EXPECT_EQ(rings[0]->use(), StreamRing::Use::Retired) << "by the mix, once its fade is over";
    reader.readAhead();
    EXPECT_EQ(rings[0]->use(), StreamRing::Use::Free) << "by the reader, once it has seen that";
    // The other rings were claimed and never given back, so this is the only one that can be
    // handed out.
    EXPECT_EQ(reader.claim(track, true), rings[0]);
    EXPECT_TRUE(reader.inUse());
}

}  // namespace

}  // namespace engine::test
