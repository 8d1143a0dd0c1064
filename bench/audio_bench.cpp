// What the game's sounds cost: the sample bytes held in memory once its sound
// table is loaded (reported as a counter; the music is streamed and holds none),
// and the time to mix one device buffer with a music track streaming under short
// sounds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/sounds.hpp"
#include "engine/audio/sound_mixer.hpp"

namespace {

constexpr std::size_t kDeviceBufferFrames = 1024;

void BM_MixDeviceBuffer(benchmark::State& state) {
    std::vector<std::string> failures;
    engine::SoundMixer mixer;
    mixer.replaceSounds(engine::SoundBank::load(game::soundTable(), GAME_ASSET_DIR, failures));
    if (!failures.empty()) {
        state.SkipWithError(failures.front().c_str());
        return;
    }
    mixer.start(1, game::sd_playmusic, true);
    for (int playback = 2; playback <= state.range(0); ++playback) mixer.start(playback, game::sd_click, true);
    std::vector<std::int16_t> out(kDeviceBufferFrames * 2);
    for (auto _ : state) {
        mixer.mix(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["held_sample_bytes"] = static_cast<double>(mixer.sounds().heldSampleBytes());
    state.counters["voices"] = mixer.busyVoices();
}
BENCHMARK(BM_MixDeviceBuffer)->Arg(1)->Arg(8)->Arg(engine::SoundMixer::kVoices);

}  // namespace

BENCHMARK_MAIN();
