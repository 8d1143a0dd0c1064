#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/sound_mixer.hpp"
#include "engine/audio/stream_reader.hpp"
#include "engine/audio/stream_worker.hpp"
#include "tests/platform/temporary_folder.hpp"
#include "tools/soundgen/wav_writer.hpp"

namespace engine::test {
namespace {

using engine::SoundMixer;

constexpr engine::SoundInfo sounds[] = {{"track", -1, 1, true}};
constexpr std::size_t trackFrames = 9000;

// Never 0, so the gaps where the callback outran the worker show as silence.
std::int16_t sampleOf(std::size_t frame) { return static_cast<std::int16_t>(frame % trackFrames * 3 + 1); }

// The worker reads on its own thread while this one mixes as the audio
// callback does, never waiting for it: the track comes through whole and in
// order, lap after lap, with at most a gap of silence where the worker was behind.
TEST(StreamWorker, FeedsAPlaybackFromItsOwnThreadWhileTheCallbackMixes) {
    const TemporaryFolder folder;
    soundgen::Pcm pcm{1, {}};
    for (std::size_t f = 0; f < trackFrames; ++f) pcm.samples.push_back(sampleOf(f));
    ASSERT_TRUE(soundgen::writeWav(folder.path() / "track.wav", pcm));
    std::vector<std::string> failures;
    SoundMixer mixer;
    mixer.replaceSounds(engine::SoundBank::load(engine::SoundTable(sounds), folder.path(), failures, 500));
    std::ostringstream faults;
    engine::StreamReader reader(faults);
    reader.useSounds(mixer.sounds());
    engine::StreamWorker worker(reader);

    ASSERT_TRUE(mixer.start(1, 0, true, reader.claim(0, true)));
    worker.wake();
    std::vector<std::int16_t> heard;
    std::vector<std::int16_t> out(256 * 2);
    while (heard.size() < 20 * trackFrames) {
        mixer.mix(out);
        for (std::size_t i = 0; i < out.size(); i += 2)
            if (out[i] != 0) heard.push_back(out[i]);
        if (out.back() == 0) std::this_thread::yield();
    }
    for (std::size_t f = 0; f < heard.size(); ++f)
        ASSERT_EQ(heard[f], std::lrint(sampleOf(f) * SoundMixer::masterLevel)) << "frame " << f;
    mixer.release(1);
    mixer.mix(out);
    worker.stop();
    EXPECT_EQ(faults.str(), "");
}

}  // namespace

}  // namespace engine::test
