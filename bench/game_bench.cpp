// The game's cost per frame: during a busy cascade, and over whole levels played
// by the test player, headless and drawn into a draw list (no pixels).
#include <benchmark/benchmark.h>

#include "shell/obj_stop.hpp"
#include "tests/support/test_player.hpp"

namespace {

using game::test::GameFixture;

// Rows of lines everywhere, with units that carry power-up codes: a chain of blasts.
const std::vector<std::string> busyBoard{"1112223", "3334441", "5551112", "2223334",
                                         "4445551", "1112223", "3334445"};

void BM_CascadeFrame(benchmark::State& state) {
    constexpr int framesPerBoard = 120;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameFixture f(11);
        f.startPlay(6);
        f.runFrames(49);
        f.setBoard(busyBoard);
        for (game::Unit* u : f.units()) u->powerup = 1 + static_cast<int>(u->uh % 5);
        state.ResumeTiming();
        f.runFrames(framesPerBoard);
        frames += framesPerBoard;
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CascadeFrame)->Unit(benchmark::kMillisecond);

void BM_WholeLevel(benchmark::State& state) {
    std::int64_t frames = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        GameFixture f(seed);
        game::test::TestPlayer player(seed++);
        f.startPlay(static_cast<int>(state.range(0)));
        while (!f.world.exists(game::obj_stop::objectKind)) {
            f.setPointer(player.next(f));
            f.runFrame();
            ++frames;
        }
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeLevel)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
