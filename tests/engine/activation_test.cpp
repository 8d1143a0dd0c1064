#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/probe.hpp"

namespace engine::test {
namespace {

// The controller deactivates everything but itself in its `pauseIn` event of frame
// `pause` and activates everything in its `resumeIn` event of frame `resume`.
struct Pause {
    Event pauseIn = Event::Step;
    std::uint64_t pause = 0;
    Event resumeIn = Event::Step;
    std::uint64_t resume = 0;
};

// The controller C has an alarm and an animation end every frame and collides with the
// blocker W at (200, 200), so that it can pause and resume in each of those events.
Room::Placement controller(Log& log, std::optional<Pause> plan) {
    return placed(log, "C", 200, 200, [plan](Probe& p) {
        p.objectKind = &controlKind;
        p.sprite = box;
        p.setImageSpeed(1);
        p.collidesWith = {&blockerKind};
        p.on(Event::Create, [](Probe& self) { self.setAlarm(0, 1); });
        for (const Event event : {Event::Alarm, Event::Step, Event::Collision, Event::AnimationEnd}) {
            p.on(event, [plan, event](Probe& self) {
                if (event == Event::Alarm) self.setAlarm(0, 1);
                if (!plan) return;
                const std::uint64_t frame = self.world().frame();
                if (event == plan->pauseIn && frame == plan->pause) self.world().deactivateAllExcept(self);
                if (event == plan->resumeIn && frame == plan->resume) self.world().activateAll();
            });
        }
    });
}

Room::Placement blocker(Log& log) {
    return placed(log, "W", 200, 200, [](Probe& p) {
        p.objectKind = &blockerKind;
        p.sprite = box;
    });
}

TEST(Activation, APausedAnimationGoesOnFromTheImageItHad) {
    // Four images at 0.2 end after 20 animation passes: frames 0..19 unpaused. C, before
    // T, pauses in its step: T misses the frames from that step to the step after the
    // one that resumes it, and keeps its image index meanwhile.
    struct Case {
        std::optional<Pause> plan;
        double indexWhilePaused;
        std::vector<std::string> ends;
    };
    const Case cases[] = {
        {std::nullopt, 0, {"19 T animation end", "39 T animation end"}},
        {Pause{Event::Step, 5, Event::Step, 10}, 1.0, {"25 T animation end"}},
        {Pause{Event::Step, 18, Event::Step, 19}, 3.6, {"21 T animation end", "41 T animation end"}},
        {Pause{Event::Step, 19, Event::Step, 22}, 3.8, {"23 T animation end", "43 T animation end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan ? "pause " + std::to_string(c.plan->pause) : "no pause");
        ProbeWorld w;
        Probe* t = nullptr;
        Room room{"pause", {controller(w.log, c.plan), placed(w.log, "T", 0, 0, [&](Probe& p) {
                                t = &p;
                                p.sprite = strip(4);
                                p.setImageSpeed(0.2);
                            })}, {}};
        w.world.gotoRoom(room);
        w.run(45, [&](std::uint64_t frame) {
            if (c.plan && frame == c.plan->pause) {
                EXPECT_DOUBLE_EQ(t->imageIndex(), c.indexWhilePaused);
            }
        });
        EXPECT_EQ(w.log.linesOf("T", {Event::AnimationEnd}), c.ends);
    }
}

TEST(Activation, AnInactiveInstanceIsOutOfEveryPassAndQueryAndKeepsItsFields) {
    // The pointer is held over both from frame 0 and lifted in frame 3; P is inactive in
    // frames 1..4, between the frames in which the test deactivates and activates it.
    ProbeWorld w("0 down 5 5\n3 up\n");
    auto& q = w.spawn("Q", 0, 0, [](Probe& p) {
        p.objectKind = &controlKind;
        p.sprite = box;
        p.collidesWith = {&probeKind};
    });
    auto& p = w.spawn("P", 0, 0, [](Probe& probe) {
        probe.sprite = box;
        probe.setImageSpeed(0.5);
        probe.on(Event::Create, [](Probe& self) { self.setAlarm(0, 2); });
    });
    w.run(5, [&](std::uint64_t frame) {
        if (frame == 0) w.world.deactivateAllExcept(q);
        if (frame == 4) {
            EXPECT_FALSE(w.world.exists(probeKind));
            EXPECT_EQ(w.world.count(probeKind), 0);
            EXPECT_EQ(w.world.first(probeKind), nullptr);
            w.world.forEach(probeKind, [](Instance&) { ADD_FAILURE() << "visited an inactive instance"; });
            EXPECT_EQ(w.runner.drawn().commands().size(), 1u) << "only Q is drawn";
            EXPECT_EQ(p.alarm(0), 1);
            EXPECT_EQ(p.imageIndex(), 0.5);
            w.world.activateAll();
        }
    });
    w.run(1);
    EXPECT_EQ(w.log.linesOf("P"),
              (std::vector<std::string>{"0 P create", "0 P press", "0 P held", "0 P global press", "0 P step",
                                        "0 P draw", "5 P alarm 0", "5 P step", "5 P animation end", "5 P draw"}));
    EXPECT_EQ(w.log.lines({Event::Collision, Event::GlobalRelease}),
              (std::vector<std::string>{"0 Q collision P", "3 Q global release", "5 Q collision P"}));
}

TEST(Activation, TheDeactivatingEventRunsToItsEndAndWhatItMakesIsActive) {
    ProbeWorld w;
    w.spawn("C", 0, 0, [&](Probe& p) {
        p.objectKind = &controlKind;
        p.on(Event::Step, [&](Probe& self) {
            if (self.world().frame() != 1) return;
            self.world().deactivateAllExcept(self);
            self.note("sees " + std::to_string(self.world().count(probeKind)));
            spawn(self.world(), w.log, "N", 0, 0);
            self.note("sees " + std::to_string(self.world().count(probeKind)));
        });
    });
    w.spawn("P", 0, 0);
    w.run(3);
    EXPECT_EQ(w.log.lines({Event::Create, Event::Step, Event::Note}),
              (std::vector<std::string>{"0 C create", "0 P create", "0 C step", "0 P step", "1 C step", "1 C sees 0",
                                        "1 N create", "1 C sees 1", "2 C step", "2 N step"}));
}

TEST(Activation, AnActivatedInstanceIsDrawnAndCollidedWithFromThatFrame) {
    // C, first, pauses in its step of frame 2 and resumes in its step of frame 4: P's own
    // turns go on with the step of frame 5, but it is drawn and is a partner in frame 4.
    ProbeWorld w;
    w.spawn("C", 0, 0, [](Probe& p) {
        p.objectKind = &controlKind;
        p.sprite = box;
        p.collidesWith = {&probeKind};
        p.on(Event::Step, [](Probe& self) {
            if (self.world().frame() == 2) self.world().deactivateAllExcept(self);
            if (self.world().frame() == 4) self.world().activateAll();
        });
    });
    w.spawn("P", 0, 0, [](Probe& p) { p.sprite = box; });
    w.run(6);
    EXPECT_EQ(w.log.linesOf("P", {Event::Step, Event::Draw}),
              (std::vector<std::string>{"0 P step", "0 P draw", "1 P step", "1 P draw", "4 P draw", "5 P step",
                                        "5 P draw"}));
    EXPECT_EQ(w.log.lines({Event::Collision}),
              (std::vector<std::string>{"0 C collision P", "1 C collision P", "4 C collision P", "5 C collision P"}));
}

// The probes of the cut-out runs. They act on their own counts, never on the world's
// frame, so that a pause shifts all they do: A walks over B; A and D have alarms that
// re-arm and animations that wrap; E's animation ends every frame and every sixth
// step of E makes a child that destroys itself after three steps of its own. (No child
// lives in frame 10: one made later than C would stop at another pass than the rest.)
std::vector<Room::Placement> cutOutProbes(Log& log) {
    const auto rearm = [](int alarm, int period) {
        return [alarm, period](Probe& self) { self.setAlarm(alarm, period); };
    };
    const auto a = placed(log, "A", 0, 0, [rearm](Probe& p) {
        p.sprite = strip(4);
        p.setImageSpeed(0.2);
        p.on(Event::Create, rearm(0, 3)).on(Event::Alarm, rearm(0, 3));
        p.on(Event::Step, [](Probe& self) {
            self.x += 2;
            self.note("image " + std::to_string(self.imageIndex()));
        });
    });
    const auto b = placed(log, "B", 40, 0, [](Probe& p) {
        p.sprite = box;
        p.collidesWith = {&probeKind};
    });
    const auto d = placed(log, "D", 100, 0, [rearm](Probe& p) {
        p.sprite = strip(3);
        p.setImageSpeed(0.25);
        p.on(Event::Create, [](Probe& self) {
            self.setAlarm(1, 7);
            self.setAlarm(2, 4);
        });
        p.on(Event::Alarm, [](Probe& self) {
            if (self.alarm(1) < 0) self.setAlarm(1, 7);
            if (self.alarm(2) < 0) self.setAlarm(2, 4);
        });
    });
    const auto e = placed(log, "E", 300, 0, [&log](Probe& p) {
        p.sprite = box;
        p.setImageSpeed(1);
        p.on(Event::Step, [&log, steps = 0, made = 0](Probe& self) mutable {
            if (++steps % 6 != 0) return;
            spawn(self.world(), log, "E" + std::to_string(++made), self.x, 0, [](Probe& child) {
                child.on(Event::Step, [own = 0](Probe& me) mutable {
                    if (++own == 3) me.destroy();
                });
            });
        });
    });
    return {a, b, d, e, blocker(log)};
}

Room cutOutRoom(Log& log, bool controllerFirst, std::optional<Pause> plan) {
    auto placements = cutOutProbes(log);
    const auto c = controller(log, plan);
    if (controllerFirst) placements.insert(placements.begin(), c);
    else placements.push_back(c);
    return {"cut", placements, {}};
}

TEST(Activation, APauseFromTheFramesStartCutsItsFramesExactlyOutOfThePausedTimeline) {
    // C, first, pauses in its alarm event of frame 10, before any other instance has
    // taken a turn in that frame, and resumes in its `resumeIn` event of frame 16. The
    // probes take part in every pass of frame 17: frames 10 to 16 are cut out of their
    // timeline, and meanwhile they only draw, in the frame they are activated.
    constexpr int frames = 40;
    constexpr std::uint64_t cut = 7;
    for (const Event resumeIn : {Event::Alarm, Event::Step, Event::AnimationEnd}) {
        SCOPED_TRACE("resume in " + eventName(resumeIn));
        ProbeWorld unpaused, paused;
        const Room plain = cutOutRoom(unpaused.log, true, std::nullopt);
        const Room cutting = cutOutRoom(paused.log, true, Pause{Event::Alarm, 10, resumeIn, 16});
        unpaused.world.gotoRoom(plain);
        unpaused.run(frames);
        paused.world.gotoRoom(cutting);
        paused.run(frames + static_cast<int>(cut));

        std::vector<std::string> expected, shifted, whilePaused;
        for (const auto& e : unpaused.log.entries())
            if (e.label != "C") expected.push_back(e.line());
        for (LogEntry e : paused.log.entries()) {
            if (e.label == "C") continue;
            if (e.frame >= 10 && e.frame < 10 + cut) {
                whilePaused.push_back(e.line());
                continue;
            }
            if (e.frame >= 10 + cut) e.frame -= cut;
            if (e.frame < frames) shifted.push_back(e.line());
        }
        EXPECT_EQ(firstDifference(shifted, expected), "");
        for (const auto& line : whilePaused) EXPECT_TRUE(line.starts_with("16 ") && line.ends_with(" draw")) << line;
    }
}

TEST(Activation, AnInstanceFrozenMidFrameTakesEveryPassOfTheFrameAfterItsActivation) {
    // P's alarm fires and its one-image animation ends in every frame. C pauses in its
    // `pauseIn` event of frame 3 and resumes in its `resumeIn` event of frame 5. P keeps
    // what it did in frame 3 before the pause, owes nothing of the rest of that frame,
    // is drawn in frame 5 and takes every pass of frame 6. An animation end it was
    // frozen before comes in frame 6, once.
    struct Case {
        bool controllerFirst;
        Pause plan;
        std::vector<std::string> lines;
    };
    const std::vector<std::string> frame6 = {"6 P alarm 0", "6 P step", "6 P animation end", "6 P draw"};
    const auto with = [&](std::vector<std::string> before) {
        before.push_back("5 P draw");
        before.insert(before.end(), frame6.begin(), frame6.end());
        return before;
    };
    const Case cases[] = {
        {true, {Event::Step, 3, Event::Step, 5}, with({"3 P alarm 0"})},
        {false, {Event::Step, 3, Event::Step, 5}, with({"3 P alarm 0", "3 P step"})},
        {true, {Event::Alarm, 3, Event::Alarm, 5}, with({})},
        {true, {Event::Step, 3, Event::Alarm, 5}, with({"3 P alarm 0"})},
        {true, {Event::AnimationEnd, 3, Event::Step, 5}, with({"3 P alarm 0", "3 P step"})},
        {false, {Event::AnimationEnd, 3, Event::AnimationEnd, 5}, with({"3 P alarm 0", "3 P step", "3 P animation end"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.controllerFirst ? "C first" : "C last") + ", pause in " +
                     eventName(c.plan.pauseIn) + ", resume in " + eventName(c.plan.resumeIn));
        ProbeWorld w;
        const auto p = placed(w.log, "P", 0, 0, [](Probe& probe) {
            probe.sprite = box;
            probe.setImageSpeed(1);
            probe.on(Event::Create, [](Probe& self) { self.setAlarm(0, 1); });
            probe.on(Event::Alarm, [](Probe& self) { self.setAlarm(0, 1); });
        });
        const auto c0 = controller(w.log, c.plan);
        Room room{"pause", c.controllerFirst ? std::vector{c0, p, blocker(w.log)} : std::vector{p, blocker(w.log), c0}, {}};
        w.world.gotoRoom(room);
        w.run(7);
        std::vector<std::string> lines;
        for (const auto& e : w.log.entries())
            if (e.label == "P" && e.frame >= 3 && e.frame <= 6 && e.event != Event::Collision) lines.push_back(e.line());
        EXPECT_EQ(lines, c.lines);
    }
}

}  // namespace
}  // namespace engine::test
