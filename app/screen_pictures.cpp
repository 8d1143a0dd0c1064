/*
 * Makes PNG pictures from a frame's draw list in two ways. The saveScreenshot callback renders at
 * once and leaves encoding and writing to the background, while RequestedScreenshot does all of it
 * on the spot, in its one frame.
 */
#include "app/screen_pictures.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include "app/named_output.hpp"
#include "engine/sdl/png_file.hpp"

namespace game::app {

void keepScreenPictures(Services& services, engine::Display& display, const engine::DrawList& shown) {
    services.saveScreenshot = [&services, &display, &shown](const std::string& name) {
        try {
            std::shared_ptr<SDL_Surface> pixels = display.picture(shown);
            // The lambda holds its own share of the surface, which keeps the pixels alive after
            // this callback has returned.
            services.saves.writeInBackground(name, [pixels] { return engine::encodePng(*pixels); });
        } catch (const std::exception&) {
            // The picture is the platform's keepsake: without it the overlay still opens.
        }
    };
}

RequestedScreenshot::RequestedScreenshot(const Options& o)
    : frame_(o.screenshotFrame), file_(o.screenshotFile) {}

void RequestedScreenshot::afterFrame(std::uint64_t frame, engine::Display& display,
                                     const engine::DrawList& drawn) {
    // An empty optional equals no number, so without --screenshot each call ends here.
    if (frame_ != frame) return;
    // Opened first, so a folder that is not there fails before the slow part.
    engine::OutputFile out = openNamedOutput(file_);
    if (!out.error()) out.write(engine::encodePng(*display.picture(drawn)));
    checkWritten(out.commit(), "the screenshot", file_);
    // Reached only when the check above did not throw, so it stands for a written file.
    taken_ = true;
}

void RequestedScreenshot::checkTaken(std::uint64_t framesRun) const {
    if (!frame_ || taken_) return;
    throw std::runtime_error("no screenshot written to " + file_.string() + ": the game stopped after " +
                             std::to_string(framesRun) + " frames, before frame " + std::to_string(*frame_));
}

}  // namespace game::app
