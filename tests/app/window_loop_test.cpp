#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <vector>

#include "app/running_game.hpp"
#include "app/window_loop.hpp"
#include "engine/sdl/screen.hpp"
#include "tests/platform/temporary_folder.hpp"

namespace game::testing {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;

// A window with no pixels, on a clock of its own: a wait for events passes its
// whole timeout at once, and nothing else takes any time, so a loop's run of N
// steps is a timeline the test can read.
class FakeScreen final : public engine::Screen {
public:
    void waitForEvents(std::chrono::nanoseconds timeout) override {
        ++waits;
        now += std::max(timeout, std::chrono::nanoseconds(0));
        if (exposeAtWait == waits) lost = true;
        if (stallAtWait == waits) now += 1s;
    }
    void pollEvents() override {}
    engine::PointerState samplePointer() override { return {}; }
    bool closeRequested() const override { return false; }
    bool needsRepaint() const override { return lost; }
    bool presentWaitsForScreen() const override { return false; }
    bool shows(const engine::DrawList& frame) const override { return last == frame; }
    void present(const engine::DrawList& frame) override {
        presents.push_back(now);
        lost = false;
        last = frame;
    }
    engine::SurfaceHandle picture(const engine::DrawList&) override {
        return engine::SurfaceHandle{SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888)};
    }

    Time now{};
    int waits = 0, exposeAtWait = -1, stallAtWait = -1;
    std::vector<Time> presents;  // when each present came
    engine::DrawList last;
    bool lost = false;
};

// The windowed game over the fake screen, `frames` steps long, with pointer input.
struct LoopRun {
    LoopRun(std::uint64_t frames, const std::string& script) {
        writeFile(folder.path() / "input.txt", script);
        options.frames = frames;
        options.seed = 7;
        options.saveFolder = folder.path() / "save";
        options.input = folder.path() / "input.txt";
    }
    void run() {
        app::RunningGame game(options);
        app::WindowLoop loop(options, screen, game, [this] {
            return screen.now;
        });
        if (stepDue) loop.tellStepsDue(stepDue);
        loop.showFirstFrame();
        loop.run();
        steps = loop.framesRun();
    }
    TemporaryFolder folder;
    app::Options options;
    FakeScreen screen;
    app::WindowLoop::StepDue stepDue;
    std::uint64_t steps = 0;
};

TEST(WindowLoop, AStillStartScreenIsPresentedOnceAndTheLoopRestsBetweenSteps) {
    LoopRun r(300, "");
    r.run();
    EXPECT_EQ(r.steps, 300u);
    EXPECT_EQ(r.screen.presents.size(), 1u) << "the first frame, then nothing changes";
    EXPECT_GE(r.screen.waits, 299) << "a wait for the next step after every step";
    EXPECT_LE(r.screen.waits, 301);
    EXPECT_NEAR(double((r.screen.now - Time{}).count()) / 1e9, 300.0 / 60, 0.05) << "sixty steps a second";
}

TEST(WindowLoop, ABoardAtRestIsPresentedOnceASecondForItsTimer) {
    // A touch on the start screen, level 1's button, then nine seconds of a board at rest.
    LoopRun r(360 + 540, "5 down 360 700\n6 up\n30 down 145 265\n31 up\n");
    r.run();
    std::size_t atRest = 0;
    for (const Time at : r.screen.presents) atRest += at >= Time{} + 6s ? 1 : 0;
    EXPECT_GE(atRest, 8u);
    EXPECT_LE(atRest, 10u) << r.screen.presents.size() << " presents in all";
}

TEST(WindowLoop, AWindowThatLostItsPictureGetsItAgainThoughNothingChanged) {
    LoopRun r(120, "");
    r.screen.exposeAtWait = 60;
    r.run();
    EXPECT_EQ(r.screen.presents.size(), 2u);
}

// The sound device places each step's sounds by the time the step fell due:
// one step apart, told before the step runs, half a step before the turn that
// runs it (the middle of its window); after a stall, the steps that catch up
// are still one step apart and end where the turn's last step fell due.
TEST(WindowLoop, TellsWhenEachStepFellDueBeforeItRuns) {
    LoopRun r(300, "");
    r.screen.stallAtWait = 100;
    struct Told {
        Time due, at;
    };
    std::vector<Told> told;
    r.stepDue = [&](Time due) { told.push_back({due, r.screen.now}); };
    r.run();
    ASSERT_EQ(told.size(), 300u);
    const auto step = std::chrono::nanoseconds(1s) / 60;
    int caughtUp = 0;
    for (std::size_t i = 2; i < told.size(); ++i) {
        const auto gap = told[i].due - told[i - 1].due;
        if (told[i].at != told[i - 1].at) {
            if (gap > 2 * step) continue;  // the time the stall dropped
            EXPECT_LE(std::chrono::abs(told[i].at - told[i].due - step / 2), 2ns) << "step " << i;
        } else {
            ++caughtUp;
        }
        EXPECT_LE(std::chrono::abs(gap - step), 2ns) << "step " << i;
    }
    EXPECT_EQ(caughtUp, engine::FrameClock::maxStepsPerTurn - 1) << "one turn ran the stall's steps";
}

}  // namespace
}  // namespace game::testing
