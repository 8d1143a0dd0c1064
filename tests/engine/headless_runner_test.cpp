/*
 * Runs a ProbeWorld a few frames at a time and checks what the runner gives back: the count of
 * frames run, the callback after each one, and the commands of the last drawing. The script's
 * pointer events reach the probes through the world, so the log shows whether an event came in the
 * frame its script line names. A second run call on the same world goes on from the frame where
 * the first one stopped.
 */
#include <gtest/gtest.h>

#include <variant>

#include "tests/engine/probe.hpp"

namespace engine::test {
namespace {

TEST(HeadlessRunner, RunsFramesWithTheScriptAndCallsBackAfterEach) {
    ProbeWorld w("1 down 5 5\n2 up\n");
    w.spawn("A", 0, 0, [](Probe& p) { p.sprite = box; });
    std::vector<std::string> seen;
    EXPECT_EQ(w.run(3, [&](std::uint64_t frame) {
        seen.push_back(std::to_string(frame) + (w.world.pointer().now.down ? " down" : " up"));
    }), 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"0 up", "1 down", "2 up"}));
    EXPECT_EQ(w.log.lines({Event::Press, Event::GlobalRelease}),
              (std::vector<std::string>{"1 A press", "2 A global release"}));
}

TEST(HeadlessRunner, TakesUpTheScriptAtTheWorldsFrameAndKeepsOnlyTheLastDrawing) {
    ProbeWorld w("3 down 45 5\n");
    auto& a = w.spawn("A", 0, 0, [](Probe& p) { p.sprite = box; });
    w.run(2);
    // The box is 10 wide, so the press at x 45 hits A only after this move to 40..50.
    a.x = 40;
    w.run(2);  // frames 2 and 3
    EXPECT_EQ(w.log.lines({Event::Press}), std::vector<std::string>{"3 A press"});
    ASSERT_EQ(w.runner.drawn().commands().size(), 1u);
    EXPECT_EQ(std::get<SpriteDraw>(w.runner.drawn().commands()[0]).x, 40);
}

TEST(HeadlessRunner, StopsWhenTheGameEnds) {
    ProbeWorld w;
    w.spawn("E", 0, 0).on(Event::Step, [](Probe& self) {
        // Frame 4 is still finished and reported, which makes five frames, 0 to 4; the later run
        // does none.
        if (self.world().frame() == 4) self.world().endGame();
    });
    std::vector<std::uint64_t> frames;
    EXPECT_EQ(w.run(10, [&](std::uint64_t frame) { frames.push_back(frame); }), 5);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(w.run(10), 0);
}

}  // namespace
}  // namespace engine::test
