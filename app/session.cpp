/*
 * Chooses between a headless and a windowed run and holds the loop of each. Both build a Running,
 * which ties services, world and game together, then run world frames into a draw list until the
 * frame limit or the end of the world. The headless loop runs one frame per pass with no waiting.
 * The windowed loop runs as many frames as the clock says are due, then renders once.
 */
#include "app/session.hpp"

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/trace_writer.hpp"
#include "common/game.hpp"
#include "common/services.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "engine/headless/pointer_script.hpp"
#include "engine/sdl/device_audio.hpp"
#include "engine/sdl/frame_clock.hpp"
#include "engine/sdl/headless_display.hpp"
#include "engine/sdl/window_display.hpp"

namespace game::app {
namespace {

// --save-dir wins; next comes the folder SDL gives for the platform, and the engine's default path
// only when SDL has none.
std::filesystem::path saveFolderFor(const Options& o) {
    if (o.saveFolder) return *o.saveFolder;
    char* pref = SDL_GetPrefPath("match3", "match3");
    if (!pref) return engine::SaveFolder::defaultPath("match3");
    std::filesystem::path folder(pref);
    SDL_free(pref);
    return folder;
}

// Without --input the script is empty. An error in parsing goes up to the caller as it is.
engine::PointerScript loadScript(const Options& o) {
    if (!o.input) return {};
    std::ifstream in(*o.input);
    if (!in) throw std::runtime_error("cannot read the input file " + o.input->string());
    std::stringstream text;
    text << in.rdbuf();
    return engine::PointerScript::parse(text.str());
}

// One game: the world, its services and the game itself, started at the start screen.
struct Running {
    explicit Running(const Options& o)
        : services(saveFolderFor(o)),
          world(spriteTable(), soundTable(), o.seed.value_or(engine::Random::freshSeed())),
          game(world, services) {
        // The rooms belong to the game, so the start room can be entered only once all three
        // members are built.
        world.gotoRoom(game.rooms.rm_start);
    }
    // The order matters: members are built from top to bottom, and game takes the other two, so it
    // is made last and destroyed first.
    Services services;
    engine::World world;
    Game game;
};

bool screenshotDue(const Options& o, std::uint64_t frame) {
    // The first test guards the dereference when no screenshot was asked for.
    return o.screenshotFrame && *o.screenshotFrame == frame;
}

int runHeadless(const Options& o, const std::filesystem::path& assets) {
    Running run(o);
    engine::HeadlessDisplay display(spriteTable(), assets);
    const engine::PointerScript script = loadScript(o);
    // The picture of the frame drawn last, rendered only when one is asked for.
    engine::DrawList drawing, lastDrawn;
    // lastDrawn changes only after runFrame returns, so a call made during a frame gets the
    // picture of the frame before it, and an empty list during frame 0.
    run.services.saveScreenshot = [&](const std::string& name) {
        display.render(lastDrawn);
        display.saveScreenshot(run.services.saves.path(name));
    };
    std::ofstream traceFile;
    std::unique_ptr<TraceWriter> trace;
    if (o.trace) {
        // Binary mode keeps each line ending a single byte on platforms that would translate it.
        traceFile.open(*o.trace, std::ios::binary);
        if (!traceFile) throw std::runtime_error("cannot write the trace file " + o.trace->string());
        trace = std::make_unique<TraceWriter>(traceFile, TraceWindow{o.traceFrom, o.traceTo, o.traceEvery});
    }
    const std::uint64_t frames = o.frames.value_or(UINT64_MAX);
    for (std::uint64_t frame = 0; frame < frames && !run.world.ended(); ++frame) {
        // Counted before the frame runs, so the trace can tell this frame's ad calls from the
        // earlier ones.
        const std::size_t adCalls = run.services.adLog.calls().size();
        drawing.clear();
        run.world.runFrame(script.input(frame), drawing);
        // From here lastDrawn is the frame just run, and drawing holds the older one until the
        // next pass clears it.
        std::swap(drawing, lastDrawn);
        if (trace) trace->afterFrame(run.game, adCalls);
        if (screenshotDue(o, frame)) {
            display.render(lastDrawn);
            display.saveScreenshot(o.screenshotFile);
        }
    }
    return 0;
}

int runWindowed(const Options& o, const std::filesystem::path& assets) {
    // The mixer outlives the world that plays through it.
    std::unique_ptr<engine::DeviceAudio> mixer = engine::DeviceAudio::open();
    // Missing sounds or a missing device only bring a warning; the game runs on either way.
    if (mixer && !mixer->load(soundTable(), assets)) std::cerr << "some sounds are missing and stay silent\n";
    if (!mixer) std::cerr << "no sound device: the game plays silently\n";
    Running run(o);
    if (mixer) run.world.audio().setBackend(mixer.get());
    engine::WindowDisplay display(spriteTable(), assets, "Match Three");
    run.services.saveScreenshot = [&](const std::string& name) {
        display.saveScreenshot(run.services.saves.path(name));
    };
    const engine::PointerScript script = loadScript(o);
    engine::FrameClock clock;
    engine::DrawList drawing;
    auto last = std::chrono::steady_clock::now();
    std::uint64_t frame = 0;
    const std::uint64_t frames = o.frames.value_or(UINT64_MAX);
    while (!display.closeRequested() && !run.world.ended() && frame < frames) {
        display.pollEvents();
        const auto now = std::chrono::steady_clock::now();
        // Turns the time since the last pass into a number of frames to run, which may be 0 or
        // more than 1. last moves on right after, so no stretch of time is counted twice.
        const int steps = clock.advance(now - last);
        last = now;
        // The limit is tested here too: with three steps due and one frame left of --frames, only
        // one runs.
        for (int n = 0; n < steps && frame < frames; ++n, ++frame) {
            drawing.clear();
            const engine::PointerState pointer = display.samplePointer();
            if (o.input) run.world.runFrame(script.input(frame), drawing);
            else run.world.runFrame(pointer, drawing);
            if (screenshotDue(o, frame)) {
                // Rendered inside the loop because a later step of the same pass would clear this
                // frame's list before the render below.
                display.render(drawing);
                display.saveScreenshot(o.screenshotFile);
            }
        }
        // When no step was due, drawing still holds the last frame, which is shown again.
        display.render(drawing);
        if (steps == 0) SDL_Delay(1);  // a minimised window may not wait for the screen
    }
    return 0;
}

}  // namespace

int runGame(const Options& o) {
    // --assets takes the place of the folder fixed when the program was built.
    const std::filesystem::path assets = o.assets.value_or(MATCH3_ASSET_DIR);
    return o.headless ? runHeadless(o, assets) : runWindowed(o, assets);
}

}  // namespace game::app
