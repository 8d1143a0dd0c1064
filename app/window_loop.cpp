/*
 * Drives the windowed game by turns. run() repeats turn() until done(); a turn rests, asks the
 * FrameClock how many steps the elapsed time is worth, runs them and presents. The present sets
 * pacing_, which decides how the next rest() waits and goes into the clock's next advance().
 */
#include "app/window_loop.hpp"

#include <utility>

namespace game::app {
namespace {

// Converted to nanoseconds before the division, since dividing whole seconds would cut the
// fraction off.
constexpr std::chrono::nanoseconds oneStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::stepsPerSecond;

}  // namespace

WindowLoop::WindowLoop(const Options& o, engine::Screen& screen, RunningGame& game, Clock now)
    : screen_(screen),
      now_(std::move(now)),
      game_(game),
      frames_(game.world, loadScript(o)),
      scripted_(o.input.has_value()),
      frameLimit_(o.frames.value_or(UINT64_MAX)),
      screenshot_(o) {
    keepScreenPictures(game.services, screen, frames_.drawn());
}

void WindowLoop::showFirstFrame() {
    step(now_());
    screen_.present(frames_.drawn());
    lastTurn_ = now_();
}

void WindowLoop::run() {
    // What came between the first frame and now (the sound device opening) is no game time.
    lastTurn_ = now_();
    while (!done()) turn();
    screenshot_.checkTaken(frame_);
}

bool WindowLoop::done() const {
    return screen_.closeRequested() || game_.world.ended() || frame_ >= frameLimit_;
}

void WindowLoop::turn() {
    rest();
    const auto now = now_();
    const int steps = clock_.advance(now - lastTurn_, pacing_);
    lastTurn_ = now;
    stepped_ = false;
    const auto lastDue = now - clock_.sinceLastStepDue();
    // Steps caught up in one turn fall due one step apart, ending at lastDue: of three, the first
    // was due two steps earlier. done() is asked again because a step can end the game or reach
    // the frame limit.
    for (int n = 0; n < steps && !done(); ++n) step(lastDue - (steps - 1 - n) * oneStep);
    presentIfChanged();
}

// After a present that waited for the screen, the screen paces the loop.
void WindowLoop::rest() {
    if (pacing_ == engine::TurnPacing::ByScreen || screen_.needsRepaint()) {
        screen_.pollEvents();
        return;
    }
    const auto due = lastTurn_ + clock_.untilNextTurn();
    screen_.waitForEvents(due - now_());
}

void WindowLoop::step(std::chrono::steady_clock::time_point due) {
    if (stepDue_) stepDue_(due);
    if (scripted_) frames_.run(1);
    else frames_.runFrame(screen_.samplePointer());
    screenshot_.afterFrame(frame_, screen_, frames_.drawn());
    ++frame_;
    stepped_ = true;
}

void WindowLoop::presentIfChanged() {
    const bool changed = stepped_ && !screen_.shows(frames_.drawn());
    // Back to the timer unless a present below waits for the screen; if ByScreen stayed on without
    // one, rest() would only poll and the loop would spin.
    pacing_ = engine::TurnPacing::ByTimer;
    if (!changed && !screen_.needsRepaint()) return;
    screen_.present(frames_.drawn());
    if (screen_.presentWaitsForScreen()) pacing_ = engine::TurnPacing::ByScreen;
}

}  // namespace game::app
