// The cost of the game's art: decoding its files, loading it into the software
// renderer at start-up, drawing a frame of play with it, and saving a screenshot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "common/sprites.hpp"
#include "engine/sdl/offscreen_view.hpp"
#include "engine/sdl/png_file.hpp"
#include "tests/platform/temporary_folder.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

// A frame of level 1 once the board has been dealt.
engine::DrawList playFrame() {
    game::testing::GameFixture f;
    f.startPlay(1);
    f.runFrames(60);
    return f.canvas;
}

void BM_ReadEveryArtFile(benchmark::State& state) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(GAME_ASSET_DIR))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    for (auto _ : state)
        for (const auto& file : files) benchmark::DoNotOptimize(engine::readPngFile(file));
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ReadEveryArtFile)->Unit(benchmark::kMillisecond);

void BM_LoadGameArt(benchmark::State& state) {
    for (auto _ : state) {
        engine::OffscreenView view(game::spriteTable(), GAME_ASSET_DIR);
        benchmark::DoNotOptimize(view.pixels().pixels);
    }
}
BENCHMARK(BM_LoadGameArt)->Unit(benchmark::kMillisecond);

void BM_RenderPlayFrame(benchmark::State& state) {
    engine::OffscreenView view(game::spriteTable(), GAME_ASSET_DIR);
    const engine::DrawList frame = playFrame();
    for (auto _ : state) view.render(frame);
}
BENCHMARK(BM_RenderPlayFrame)->Unit(benchmark::kMillisecond);

void BM_SaveScreenshot(benchmark::State& state) {
    engine::OffscreenView view(game::spriteTable(), GAME_ASSET_DIR);
    view.render(playFrame());
    const TemporaryFolder folder;
    for (auto _ : state) view.savePng(folder.path() / "shot.png");
}
BENCHMARK(BM_SaveScreenshot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
