#include "app/window_loop.hpp"

namespace game::app {

WindowLoop::WindowLoop(const Options& o, engine::WindowDisplay& display, RunningGame& game)
    : display_(display),
      game_(game),
      frames_(game.world, loadScript(o)),
      scripted_(o.input.has_value()),
      frameLimit_(o.frames.value_or(UINT64_MAX)),
      screenshot_(o) {
    keepScreenPictures(game.services, display, frames_.drawn());
}

void WindowLoop::showFirstFrame() {
    step();
    display_.present(frames_.drawn());
    shown_ = frames_.drawn();
    lastTurn_ = std::chrono::steady_clock::now();
}

void WindowLoop::run() {
    // What came between the first frame and now (the sound device opening) is no game time.
    lastTurn_ = std::chrono::steady_clock::now();
    while (!done()) turn();
    screenshot_.checkTaken(frame_);
}

bool WindowLoop::done() const {
    return display_.closeRequested() || game_.world.ended() || frame_ >= frameLimit_;
}

void WindowLoop::turn() {
    rest();
    const auto now = std::chrono::steady_clock::now();
    const int steps = clock_.advance(now - lastTurn_, pacing_);
    lastTurn_ = now;
    stepped_ = false;
    for (int n = 0; n < steps && !done(); ++n) step();
    presentIfChanged();
}

// After a present that waited for the screen, the screen paces the loop.
void WindowLoop::rest() {
    if (pacing_ == engine::TurnPacing::ByScreen || display_.needsRepaint()) {
        display_.pollEvents();
        return;
    }
    const auto due = lastTurn_ + clock_.untilNextTurn();
    display_.waitForEvents(due - std::chrono::steady_clock::now());
}

void WindowLoop::step() {
    if (scripted_) frames_.run(1);
    else frames_.runFrame(display_.samplePointer());
    screenshot_.afterFrame(frame_, display_, frames_.drawn());
    ++frame_;
    stepped_ = true;
}

void WindowLoop::presentIfChanged() {
    const bool changed = stepped_ && frames_.drawn() != shown_;
    pacing_ = engine::TurnPacing::ByTimer;
    if (!changed && !display_.needsRepaint()) return;
    display_.present(frames_.drawn());
    shown_ = frames_.drawn();
    if (display_.presentWaitsForScreen()) pacing_ = engine::TurnPacing::ByScreen;
}

}  // namespace game::app
