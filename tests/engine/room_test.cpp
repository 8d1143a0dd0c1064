/*
 * Runs small worlds through a room change, a restart or the end of the game and checks what was
 * logged in which frame. Probes and start scripts write to one shared log, so the order of its
 * lines is the order in which things ran. The callback given to run looks at the world after each
 * frame, once the frame counters have moved on.
 */
#include <gtest/gtest.h>

#include "tests/engine/probe.hpp"

namespace engine::test {
namespace {

// What the game keeps outside the world, across rooms.
struct Globals {
    int steps = 0;
};

// Where R asks for the change: one of its events, or the first room's start script.
struct Asking {
    Event in;  // Event::Note stands for the start script
    std::uint64_t frame;
};
// The create event and the start script run as the room starts, in frame 0. The rest ask in frame
// 2, the frame of the scripted tap, so that a press can happen there too.
const Asking askings[] = {
    {Event::Create, 0}, {Event::Note, 0},      {Event::Alarm, 2},        {Event::Press, 2},
    {Event::Step, 2},   {Event::Collision, 2}, {Event::AnimationEnd, 2}, {Event::Draw, 2},
};

// Logs with the world's current frame and pass, for start scripts as well as probes, so these
// lines take their place among the event lines.
void noteIn(Log& log, const World& world, const std::string& label, const std::string& what) {
    log.add({world.frame(), world.pass(), Event::Note, label, what});
}

// R and O take part in every pass (a tap inside frame 2 covers them); R asks for the
// change, counts the steps of the room in the globals, and in the asking event writes
// down the count it leaves.
struct TwoRooms {
    // The handlers keep this and references to w and globals, so the object must stay where it is
    // and, like globals, last as long as the world runs. The asking case is copied into them.
    TwoRooms(ProbeWorld& w, Globals& globals, const Asking& asking, bool restart) {
        const auto ask = [&w, &globals, restart, this](const std::string& who) {
            // The request comes before the note, so the note also proves that the asking handler
            // still runs to its end after the call.
            restart ? w.world.restartRoom() : w.world.gotoRoom(second);
            noteIn(w.log, w.world, who, "asked, leaving " + std::to_string(globals.steps));
        };
        // Both probes get the same box at (0, 0), so they overlap and collide with each other, and
        // the tap at (5, 5) lands on both. The alarm sets itself again each time it fires.
        const auto busy = [](Probe& p) {
            p.sprite = box;
            p.setImageSpeed(1);
            p.collidesWith = {&probeKind};
            p.on(Event::Create, [](Probe& self) { self.setAlarm(0, 1); });
            p.on(Event::Alarm, [](Probe& self) { self.setAlarm(0, 1); });
        };
        first.placements = {placed(w.log, "R", 0, 0, [=, &globals](Probe& p) {
                                busy(p);
                                p.on(Event::Step, [&globals](Probe&) { ++globals.steps; });
                                // In the start-script case R gets no asking handler; the room's
                                // script below asks instead.
                                if (asking.in == Event::Note) return;
                                p.on(asking.in, [=](Probe& self) {
                                    // The frame check keeps a restarted room from asking again: R
                                    // is created anew in frame 1, which is not the asking frame 0.
                                    // The start script has the same check.
                                    if (self.world().frame() == asking.frame) ask("R");
                                });
                            }),
                            placed(w.log, "O", 0, 0, busy)};
        first.startScript = [=, &w] {
            noteIn(w.log, w.world, "first", "start");
            if (asking.in == Event::Note && w.world.frame() == asking.frame) ask("first");
        };
        second.placements = {placed(w.log, "S1", 0, 0, [&](Probe& p) {
                                 p.on(Event::Create, [&](Probe& self) {
                                     // Reads the globals in the new room, which shows that they
                                     // outlive the change.
                                     self.note("finds " + std::to_string(globals.steps));
                                 });
                             }),
                             placed(w.log, "S2", 0, 0)};
        second.startScript = [&w] { noteIn(w.log, w.world, "second", "start"); };
    }
    Room first{"first", {}, {}}, second{"second", {}, {}};
};

TEST(Room, AChangeTakesEffectWhenTheAskingEventReturnsAndTheNewRoomStartsNextFrame) {
    for (const bool restart : {false, true}) {
        for (const Asking& asking : askings) {
            SCOPED_TRACE(std::string(restart ? "restart" : "change") + " asked in " +
                         (asking.in == Event::Note ? "the start script" : eventName(asking.in)));
            ProbeWorld w("2 down 5 5\n2 up\n");
            Globals globals;
            TwoRooms rooms(w, globals, asking, restart);
            w.world.gotoRoom(rooms.first);
            // Starts at -1 so that a callback that never saw the asking frame can't pass for a
            // world with no instances left.
            int leftAfterAsking = -1;
            // Runs through the frame after the asking one: asking in frame 2 gives 4 frames, 0 to
            // 3.
            w.run(static_cast<int>(asking.frame) + 2, [&](std::uint64_t frame) {
                if (frame != asking.frame) return;
                leftAfterAsking = 0;
                w.world.forEachInstance([&](Instance&) { ++leftAfterAsking; });
            });
            const auto asked = w.log.linesIn(asking.frame);
            ASSERT_FALSE(asked.empty());
            const std::string who = asking.in == Event::Note ? "first" : "R";
            EXPECT_TRUE(asked.back().starts_with(std::to_string(asking.frame) + " " + who + " asked"))
                << "nothing runs in the frame after the asking event; last: " << asked.back();
            // Instances go with their room without a destroy event.
            EXPECT_EQ(w.log.lines({Event::Destroy}), std::vector<std::string>{});
            EXPECT_EQ(leftAfterAsking, 0);

            const std::string next = std::to_string(asking.frame + 1) + " ";
            const auto started = w.log.linesIn(asking.frame + 1);
            // A restart is checked only up to the start script, since R and O then log many more
            // events. S1 and S2 are quiet, so their whole frame is listed. The step count is read
            // after the run, but R alone adds to it and is gone by then.
            const std::vector<std::string> expected =
                restart ? std::vector<std::string>{next + "R create", next + "O create", next + "first start"}
                        : std::vector<std::string>{next + "S1 create",
                                                   next + "S1 finds " + std::to_string(globals.steps),
                                                   next + "S2 create", next + "second start", next + "S1 step",
                                                   next + "S2 step", next + "S1 draw", next + "S2 draw"};
            ASSERT_GE(started.size(), expected.size());
            EXPECT_EQ(std::vector<std::string>(started.begin(), started.begin() + static_cast<long>(expected.size())),
                      expected);
            // The new room has finished its frame 0, so its counter stands at 1 whatever the
            // world's frame is.
            EXPECT_EQ(w.world.roomFrame(), 1u);
            EXPECT_EQ(w.world.room(), restart ? &rooms.first : &rooms.second);
        }
    }
}

TEST(Room, AnAlarmSetToOneInTheRoomStartFiresInRoomFrameOne) {
    ProbeWorld w;
    Probe* placedProbe = nullptr;
    // The setup stores the probe's address before the start script uses it. One alarm is set in
    // the create event and the other in the script, and both must fire in the same frame.
    Room later{"later", {placed(w.log, "P", 0, 0, [&](Probe& p) {
                   placedProbe = &p;
                   p.on(Event::Create, [](Probe& self) { self.setAlarm(0, 1); });
               })},
               [&] { placedProbe->setAlarm(1, 1); }};
    Room start{"start", {placed(w.log, "G", 0, 0, [&](Probe& p) {
                   p.on(Event::Step, [&](Probe& self) {
                       if (self.world().frame() == 4) self.world().gotoRoom(later);
                   });
               })},
               {}};
    w.world.gotoRoom(start);
    std::vector<std::uint64_t> roomFrames;
    // The counter has already moved on, so one is taken off to name the frame just run. The change
    // asked in frame 4 makes frame 5 the new room's frame 0, and the alarms fire in frame 6, its
    // frame 1.
    w.run(8, [&](std::uint64_t) { roomFrames.push_back(w.world.roomFrame() - 1); });
    EXPECT_EQ(w.log.lines({Event::Alarm}), (std::vector<std::string>{"6 P alarm 0", "6 P alarm 1"}));
    EXPECT_EQ(roomFrames, (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 0, 1, 2}));
}

TEST(Room, TheGameEndStopsTheLoopRightAfterTheAskingEvent) {
    ProbeWorld w;
    w.spawn("E", 0, 0, [](Probe& p) {
        p.on(Event::Step, [](Probe& self) {
            if (self.world().frame() == 2) self.world().endGame();
        });
    });
    // F comes after E in the step pass, so its missing step in frame 2 shows that the loop stopped
    // in the middle of the pass.
    w.spawn("F", 0, 0);
    EXPECT_EQ(w.run(10), 3);
    EXPECT_TRUE(w.world.ended());
    EXPECT_EQ(w.log.linesIn(2), (std::vector<std::string>{"2 E step"}));
    // Frame 2 was cut short but still counts: frames 0, 1 and 2 make 3.
    EXPECT_EQ(w.world.frame(), 3u);
}

}  // namespace
}  // namespace engine::test
