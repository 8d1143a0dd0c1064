// The cost of the game's art: decoding its files, checking it at start-up,
// drawing a first frame of play (which decodes what it draws) and later ones,
// lightning frames drawn whole and composed as the window does, saving a
// screenshot, and the frames in which the pause overlay and the results of a won
// level open.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/screen_pictures.hpp"
#include "common/sprites.hpp"
#include "engine/sdl/draw_list_renderer.hpp"
#include "engine/sdl/headless_display.hpp"
#include "engine/sdl/offscreen_view.hpp"
#include "shell/obj_buttomplay.hpp"
#include "shell/obj_buttompuse.hpp"
#include "shell/obj_stop.hpp"
#include "shell/saved_progress.hpp"
#include "engine/sdl/png_file.hpp"
#include "tests/platform/temporary_folder.hpp"
#include "tests/shell/shell_steps.hpp"
#include "tests/support/busy_cascade.hpp"
#include "tests/support/game_fixture.hpp"

using engine::test::TemporaryFolder;

namespace {

// A frame of level 1 once the board has been dealt.
engine::DrawList playFrame() {
    game::test::GameFixture f;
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

void BM_CheckGameArt(benchmark::State& state) {
    for (auto _ : state) {
        engine::OffscreenView view(game::spriteTable(), GAME_ASSET_DIR);
        benchmark::DoNotOptimize(view.pixels().pixels);
    }
}
BENCHMARK(BM_CheckGameArt)->Unit(benchmark::kMillisecond);

void BM_FirstPlayFrame(benchmark::State& state) {
    const engine::DrawList frame = playFrame();
    for (auto _ : state) {
        engine::OffscreenView view(game::spriteTable(), GAME_ASSET_DIR);
        view.render(frame);
    }
}
BENCHMARK(BM_FirstPlayFrame)->Unit(benchmark::kMillisecond);

void BM_RenderPlayFrame(benchmark::State& state) {
    engine::OffscreenView view(game::spriteTable(), GAME_ASSET_DIR);
    const engine::DrawList frame = playFrame();
    for (auto _ : state) view.render(frame);
}
BENCHMARK(BM_RenderPlayFrame)->Unit(benchmark::kMillisecond);

// Lightning as the game draws it, whole, by SDL's software renderer as the
// window composes it: the frame with the most draws among those with lightning,
// of one column blast (arg 0: one bolt and the stars of its units) and of the
// busy cascade (arg 1: dozens of bolts at once).
void BM_RenderLightningFrame(benchmark::State& state) {
    engine::OffscreenView view(game::spriteTable(), GAME_ASSET_DIR);
    const std::vector<engine::DrawList> frames =
        state.range(0) == 0 ? game::test::columnBlast() : game::test::busyCascade();
    const auto busier = [](const engine::DrawList& a, const engine::DrawList& b) {
        const bool aLit = game::test::lightningDraws(a) > 0, bLit = game::test::lightningDraws(b) > 0;
        return aLit != bLit ? bLit : a.commands().size() < b.commands().size();
    };
    const engine::DrawList& frame = *std::max_element(frames.begin(), frames.end(), busier);
    // Its art decoded and its turned copies kept, as after the first frames of a blast.
    for (int n = 0; n < 2; ++n) view.render(frame);
    for (auto _ : state) view.render(frame);
    state.counters["lightning_draws"] = game::test::lightningDraws(frame);
    state.counters["draws"] = static_cast<double>(frame.commands().size());
}
BENCHMARK(BM_RenderLightningFrame)->ArgName("busy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The column blast's 60 frames as the window composes them: each drawn again only
// where it changed since the one before, into a texture of the view's size.
void BM_ComposeColumnBlast(benchmark::State& state) {
    constexpr int width = engine::viewWidth, height = engine::viewHeight;
    const engine::SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)};
    const engine::RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};
    const engine::TextureHandle view{
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height)};
    engine::SpriteImages images(renderer.get(), game::spriteTable(), GAME_ASSET_DIR);
    engine::DrawListRenderer drawer(renderer.get(), images);
    const std::vector<engine::DrawList> frames = game::test::columnBlast();
    const auto compose = [&] {
        SDL_SetRenderTarget(renderer.get(), view.get());
        drawer.render(frames.front());
        for (std::size_t n = 1; n < frames.size(); ++n)
            if (const auto area = drawer.changedArea(frames[n - 1], frames[n])) drawer.render(frames[n], *area);
        SDL_SetRenderTarget(renderer.get(), nullptr);
    };
    compose();  // the art decoded
    for (auto _ : state) compose();
    state.counters["frames"] = static_cast<double>(frames.size());
}
BENCHMARK(BM_ComposeColumnBlast)->Unit(benchmark::kMillisecond);

void BM_SaveScreenshot(benchmark::State& state) {
    engine::OffscreenView view(game::spriteTable(), GAME_ASSET_DIR);
    view.render(playFrame());
    const TemporaryFolder folder;
    for (auto _ : state) engine::writePngFile(view.pixels(), folder.path() / "shot.png");
}
BENCHMARK(BM_SaveScreenshot)->Unit(benchmark::kMillisecond);

// The frame of the pause button's press, with the overlay's picture of the screen
// made as the game makes it. The resume that follows, and the picture's encoding
// and writing on its worker, are not timed.
void BM_FrameThatOpensThePause(benchmark::State& state) {
    game::test::GameFixture f;
    engine::HeadlessDisplay display(game::spriteTable(), GAME_ASSET_DIR);
    game::app::keepScreenPictures(f.services, display, f.canvas);
    f.startPlay(1);
    f.runFrames(60);
    display.picture(f.canvas);  // the art on the screen is decoded by now
    for (auto _ : state) {
        game::test::tap(f, *game::test::find<game::obj_buttompuse>(f));
        state.PauseTiming();
        game::test::tap(f, *game::test::find<game::obj_buttomplay>(f));
        f.services.saves.exists("pause.png");  // waits for the picture
        f.runFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameThatOpensThePause)->Unit(benchmark::kMillisecond);

// The frame in which a won level ends: the results overlay opens and the progress
// is saved, each time as a first completion of level 1, so that the save writes the
// level and its score into the file. Arg 0 takes no picture of the screen, to show
// the save's part alone; arg 1 makes it as the game makes it. What the workers do
// after the frame is not timed.
void BM_FrameThatEndsAWonLevel(benchmark::State& state) {
    game::test::GameFixture f;
    engine::HeadlessDisplay display(game::spriteTable(), GAME_ASSET_DIR);
    if (state.range(0) == 1) {
        game::app::keepScreenPictures(f.services, display, f.canvas);
    } else {
        f.services.saveScreenshot = [](const std::string&) {};
    }
    bool opened = true;
    for (auto _ : state) {
        state.PauseTiming();
        f.g.level = 0;
        game::test::playDealt(f, 1);
        display.picture(f.canvas);  // the art on the screen is decoded by now
        f.g.score = game::test::targetOf(1);
        f.g.time = 0;
        state.ResumeTiming();
        f.runFrame();
        state.PauseTiming();
        opened = opened && f.world.exists(game::obj_stop::objectKind);
        f.services.saves.exists(game::saveFileName);  // waits for the save
        f.services.saves.exists("pause.png");
        state.ResumeTiming();
    }
    if (!opened) state.SkipWithError("the results did not open in the frame after the time ran out");
}
// A set count: the untimed play before each frame costs far more than the frame.
BENCHMARK(BM_FrameThatEndsAWonLevel)
    ->ArgName("picture")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
