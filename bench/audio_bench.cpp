// What the game's sounds cost: the sample bytes held in memory once its sound
// table is loaded (reported as a counter: the short sounds and the heads of the
// streamed music), and the time the audio callback takes for one device buffer,
// with the play music streaming from its ring under looped short sounds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "common/sounds.hpp"
#include "engine/audio/scheduled_mixer.hpp"

namespace {

// Arguments: the device buffer in frames (512 now, 1024 before), then the voices.
void BM_DeviceBuffer(benchmark::State& state) {
    std::vector<std::string> failures;
    std::ostringstream faults;
    engine::ScheduledMixer mixer(faults);
    mixer.replaceSounds(engine::SoundBank::load(game::soundTable(), GAME_ASSET_DIR, failures), game::soundTable());
    if (!failures.empty()) {
        state.SkipWithError(failures.front().c_str());
        return;
    }
    auto now = std::chrono::steady_clock::now();
    mixer.stepDue(now - std::chrono::seconds(1));  // at once
    mixer.start(1, game::sd_playmusic, true);
    for (int playback = 2; playback <= state.range(1); ++playback) mixer.start(playback, game::sd_click, true);
    const auto frames = static_cast<std::size_t>(state.range(0));
    const auto period = std::chrono::nanoseconds(1'000'000'000LL * state.range(0) / engine::wavRate);
    std::vector<std::int16_t> out(frames * 2);
    mixer.mix(now, out);  // takes the starts
    mixer.reader().readAhead();
    std::size_t sinceRead = 0;
    for (auto _ : state) {
        // The worker's reads run on a thread of their own in the game, not in the callback.
        if ((sinceRead += frames) >= engine::StreamRing::blockFrames * engine::StreamRing::blockCount / 2) {
            state.PauseTiming();
            mixer.reader().readAhead();
            sinceRead = 0;
            state.ResumeTiming();
        }
        mixer.mix(now += period, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices"] = mixer.busyVoices();
}
BENCHMARK(BM_DeviceBuffer)->ArgsProduct({{512, 1024}, {1, 8, engine::SoundMixer::voiceCount}});

void BM_HeldSampleBytes(benchmark::State& state) {
    std::vector<std::string> failures;
    engine::SoundBank bank;
    for (auto _ : state) bank = engine::SoundBank::load(game::soundTable(), GAME_ASSET_DIR, failures);
    state.counters["held_sample_bytes"] = static_cast<double>(bank.heldSampleBytes());
}
BENCHMARK(BM_HeldSampleBytes)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
