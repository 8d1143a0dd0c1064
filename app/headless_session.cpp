/*
 * Steps one game frame by frame without a window until the frame limit, a stop signal or the
 * game's own end. The runner advances the world and holds the draw list, and the callback hands
 * each finished frame to the trace and then to the screenshot.
 */
#include "app/headless_session.hpp"

#include <cstdint>
#include <optional>

#include "app/running_game.hpp"
#include "app/screen_pictures.hpp"
#include "app/stop_request.hpp"
#include "app/trace_file.hpp"
#include "common/sprites.hpp"
#include "engine/headless/headless_runner.hpp"
#include "engine/sdl/headless_display.hpp"

namespace game::app {

int runHeadless(const Options& o, const std::filesystem::path& assets) {
    RunningGame run(o);
    engine::HeadlessRunner runner(run.world, loadScript(o));
    engine::HeadlessDisplay display(spriteTable(), assets);
    keepScreenPictures(run.services, display, runner.drawn());
    RequestedScreenshot screenshot(o);
    const StopRequest stop;
    std::optional<TraceFile> trace;
    if (o.trace) trace.emplace(*o.trace, TraceWindow{o.traceFrom, o.traceTo, o.traceEvery});
    const auto afterFrame = [&](std::uint64_t frame) {
        if (trace) trace->afterFrame(run.game);
        screenshot.afterFrame(frame, display, runner.drawn());
    };
    // Without --frames the limit is the largest 64-bit number, which in practice leaves the signal
    // or the game to end the loop.
    const std::uint64_t frames = o.frames.value_or(UINT64_MAX);
    std::uint64_t ran = 0;
    while (ran < frames && !stop.requested() && runner.run(1, afterFrame) == 1) ++ran;
    screenshot.checkTaken(ran);
    // Only a run that ended well puts its trace in place.
    if (trace) trace->finish();
    return 0;
}

}  // namespace game::app
