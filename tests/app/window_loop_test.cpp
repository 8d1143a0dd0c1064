#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/running_game.hpp"
#include "app/window_loop.hpp"
#include "engine/sdl/screen.hpp"
#include "tests/platform/temporary_folder.hpp"

namespace game::test {

using engine::test::TemporaryFolder;
using engine::test::writeFile;
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;

// A window with no pixels, on a clock of its own: a wait for events passes its
// whole timeout at once, unless a pointer event comes first, and nothing else
// takes any time, but a present on a screen that paces them (`refresh` set):
// that lasts until the first refresh a millisecond or more away, the least time
// to draw a frame. So a loop's run of N steps is a timeline the test can read.
class FakeScreen final : public engine::Screen {
public:
    struct PointerEvent {
        std::chrono::nanoseconds at;  // since the start
        engine::PointerState state;
    };

    void waitForEvents(std::chrono::nanoseconds timeout) override {
        ++waits;
        const Time until = now + std::max<std::chrono::nanoseconds>(timeout, 0ns);
        const bool woken = !events.empty() && Time{} + events.front().at < until;
        now = woken ? std::max(now, Time{} + events.front().at) : until;
        if (stallAtWait == waits) now += stall;
        handleEventsDue();
        if (exposeAtWait == waits) lost = true;
    }
    void pollEvents() override { handleEventsDue(); }
    engine::PointerState samplePointer() override {
        ++samples;
        return pointer;
    }
    bool closeRequested() const override { return false; }
    bool needsRepaint() const override { return lost; }
    bool presentWaitsForScreen() const override { return refresh > 0ns; }
    bool shows(const engine::DrawList& frame) const override { return !framesAlwaysNew && last == frame; }
    void present(const engine::DrawList& frame) override {
        if (presentWaitsForScreen()) {
            const auto drawn = now - Time{} + 1ms;
            now = Time{} + (drawn / refresh + 1) * refresh;
        }
        presents.push_back(now);
        lost = false;
        last = frame;
    }
    engine::SurfaceHandle picture(const engine::DrawList&) override {
        return engine::SurfaceHandle{SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888)};
    }

    Time now{};
    int waits = 0, exposeAtWait = -1;
    int stallAtWait = -1;  // that wait takes `stall` longer, as a dragged window does
    std::chrono::nanoseconds stall{};
    std::chrono::nanoseconds refresh{};  // presents wait for the screen's refresh
    bool framesAlwaysNew = false;        // as though every step drew something new
    std::deque<PointerEvent> events;     // still to come, in time order
    int samples = 0;
    std::vector<Time> presents;  // when each present came
    engine::DrawList last;
    bool lost = false;

private:
    void handleEventsDue() {
        for (; !events.empty() && Time{} + events.front().at <= now; events.pop_front())
            pointer = events.front().state;
    }
    engine::PointerState pointer;
};

// The fake clock's time since the start.
double seconds(Time at) { return std::chrono::duration<double>(at - Time{}).count(); }

// The windowed game over the fake screen, `frames` steps long, with the pointer
// from a script, or from the screen when there is none.
struct LoopRun {
    explicit LoopRun(std::uint64_t frames, std::optional<std::string> script = std::nullopt) {
        options.frames = frames;
        options.seed = 7;
        options.saveFolder = folder.path() / "save";
        if (!script) return;
        writeFile(folder.path() / "input.txt", *script);
        options.input = folder.path() / "input.txt";
    }
    void run() {
        app::RunningGame game(options);
        app::WindowLoop loop(options, screen, game, [this] {
            return screen.now;
        });
        if (stepDue) loop.tellStepsDue(stepDue);
        if (stepDue) loop.tellStepsDue(stepDue);
        loop.showFirstFrame();
        loop.run();
        steps = loop.framesRun();
        room = game.world.room()->name;
    }
    TemporaryFolder folder;
    app::Options options;
    FakeScreen screen;
    app::WindowLoop::StepDue stepDue;
    std::uint64_t steps = 0;
    std::string room;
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

// A present that waits for the screen's refresh paces the loop by itself: no
// wait of the loop's own comes after it, and each refresh near 60 Hz counts as
// one step, so that a step and a picture come in every refresh. A slower screen
// gets the steps due in each of its refreshes, at sixty a second.
TEST(WindowLoop, AScreenThatPacesItsPresentsPacesTheSteps) {
    struct Case {
        double hertz;
        double stepsPerSecond;
        bool everyStepPresented;
    };
    for (const Case c : {Case{60, 60, true}, Case{59.94, 59.94, true}, Case{50, 60, false}}) {
        SCOPED_TRACE(c.hertz);
        LoopRun r(1200, "");
        r.screen.refresh = std::chrono::nanoseconds(std::llround(1e9 / c.hertz));
        r.screen.framesAlwaysNew = true;
        r.run();
        ASSERT_EQ(r.steps, 1200u);
        EXPECT_LE(r.screen.waits, 3) << "only while the loop falls in step with the screen";
        EXPECT_NEAR(seconds(r.screen.now) * c.stepsPerSecond, double(r.steps), 2);
        if (c.everyStepPresented) {
            EXPECT_EQ(r.screen.presents.size(), r.steps);
        }
    }
}

// A touch on the start screen, then level 1's button, each held 50 ms, with the
// pointer moving every 4 ms while it is down.
std::deque<FakeScreen::PointerEvent> tapsToLevelOne() {
    std::deque<FakeScreen::PointerEvent> events;
    for (const auto& [at, x, y] : {std::tuple{100ms, 360, 700}, std::tuple{600ms, 145, 265}}) {
        for (auto held = 0ms; held < 50ms; held += 4ms)
            events.push_back({at + held, {true, double(x + held.count() / 10), double(y)}});
        events.push_back({at + 50ms, {false, double(x), double(y)}});
    }
    return events;
}

TEST(WindowLoop, LivePointerInputReachesTheGameStepByStepThoughItWakesTheLoopBetween) {
    LoopRun r(600);
    r.screen.events = tapsToLevelOne();
    r.screen.stallAtWait = 10;  // during the first touch: the turn after it runs several steps
    r.screen.stall = 40ms;
    r.run();
    EXPECT_EQ(r.room, "rm_play");
    EXPECT_EQ(r.screen.samples, int(r.steps)) << "one sample for each step, also in a turn of several";
    EXPECT_GT(r.screen.waits, int(r.steps)) << "the events ended waits between steps";
    EXPECT_NEAR(seconds(r.screen.now), 600.0 / 60, 0.02) << "and brings no step forward";
}

// The sound device places each step's sounds by the time the step fell due:
// one step apart, told before the step runs, half a step before the turn that
// runs it (the middle of its window); after a stall, the steps that catch up
// are still one step apart and end where the turn's last step fell due.
TEST(WindowLoop, TellsWhenEachStepFellDueBeforeItRuns) {
    LoopRun r(300, "");
    r.screen.stallAtWait = 100;
    r.screen.stall = 1s;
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
}  // namespace game::test
