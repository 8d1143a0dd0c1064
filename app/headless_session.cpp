#include "app/headless_session.hpp"

#include <cstdint>
#include <optional>

#include "app/running_game.hpp"
#include "app/screen_pictures.hpp"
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
    std::optional<TraceFile> trace;
    if (o.trace) trace.emplace(*o.trace, TraceWindow{o.traceFrom, o.traceTo, o.traceEvery});
    const std::uint64_t ran = runner.run(o.frames.value_or(UINT64_MAX), [&](std::uint64_t frame) {
        if (trace) trace->afterFrame(run.game);
        screenshot.afterFrame(frame, display, runner.drawn());
    });
    if (trace) trace->finish();
    screenshot.checkTaken(ran);
    return 0;
}

}  // namespace game::app
