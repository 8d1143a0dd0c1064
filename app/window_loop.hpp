#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

#include "app/options.hpp"
#include "app/running_game.hpp"
#include "app/screen_pictures.hpp"
#include "engine/draw_list.hpp"
#include "engine/headless/headless_runner.hpp"
#include "engine/frame_clock.hpp"
#include "engine/sdl/screen.hpp"

namespace game::app {

// The loop of the windowed game. Each turn runs the logic steps the clock says
// are due, then presents the last step's frame only when it differs from the
// one on the screen (or the window lost its picture), then rests until the next
// step is due or an event comes. Every step still draws: the lightning takes
// random numbers and the score pop-ups move in their draw events, so only the
// present may be left out.
class WindowLoop {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Told, before each step runs, when that step fell due.
    using StepDue = std::function<void(std::chrono::steady_clock::time_point)>;

    WindowLoop(const Options& options, engine::Screen& screen, RunningGame& game,
               Clock now = std::chrono::steady_clock::now);

    // The first step and its picture, at once, before anything that can wait.
    void showFirstFrame();
    // Turns until the window is closed, the game ends or the frames asked for have run.
    void run();
    void tellStepsDue(StepDue listener) { stepDue_ = std::move(listener); }
    std::uint64_t framesRun() const { return frame_; }

private:
    bool done() const;
    void turn();
    void rest();
    void step(std::chrono::steady_clock::time_point due);
    void presentIfChanged();

    engine::Screen& screen_;
    Clock now_;
    StepDue stepDue_;
    RunningGame& game_;
    engine::HeadlessRunner frames_;
    bool scripted_;
    std::uint64_t frameLimit_;
    RequestedScreenshot screenshot_;
    engine::FrameClock clock_;
    engine::TurnPacing pacing_ = engine::TurnPacing::ByTimer;
    std::chrono::steady_clock::time_point lastTurn_;
    std::uint64_t frame_ = 0;
    bool stepped_ = false;
};

}  // namespace game::app
