/*
 * Checks when instances made or destroyed in the middle of a frame start or stop taking events.
 * The helpers give a probe something to do in every pass of frame 1 and let a test act once from
 * inside a chosen pass. Each table or loop then repeats the same small room with the act moved to
 * another pass, and the shared log shows which events followed. The order of the log lines is the
 * evidence, so it matters that a probe logs an event before it runs the hooks for it.
 */
#include <gtest/gtest.h>

#include "tests/engine/probe.hpp"

namespace engine::test {
namespace {

// A tap inside frame 1 over the probes at the origin, so every touch pass has an event.
constexpr std::string_view tapInFrame1 = "1 down 5 5\n1 up\n";

// The events of a frame a probe takes part in, the passes in order.
const Event passEvents[] = {Event::Alarm, Event::Press, Event::Held, Event::GlobalPress, Event::GlobalRelease,
                            Event::Step, Event::Collision, Event::AnimationEnd, Event::Draw};

// A probe that has an event in every pass of frame 1, colliding with `partners`.
void everyPass(Probe& p, std::vector<const ObjectKind*> partners) {
    p.sprite = box;
    p.setImageSpeed(1);
    p.collidesWith = std::move(partners);
    // Set to 1 during room entry, the alarm is due in frame 1. A probe made during frame 1 sets
    // its alarm too late for that frame, so no row of the creation table lists one for the child.
    p.on(Event::Create, [](Probe& self) { self.setAlarm(0, 1); });
}

// Runs `act` once, in the first `event` of frame 1.
void inFrame1(Probe& p, Event event, std::function<void(Probe&)> act) {
    // The flag lives in the hook's own closure, hence mutable. It keeps the act to one run even
    // when the event comes more than once in frame 1, as a collision with several partners does.
    p.on(event, [act = std::move(act), done = false](Probe& self) mutable {
        if (done || self.world().frame() != 1) return;
        done = true;
        act(self);
    });
}

TEST(Creation, TheNewInstanceJoinsThePassesAfterTheOneThatMadeIt) {
    struct Case {
        Event madeIn;
        std::vector<std::string> childFrame1;
    };
    // Each row is the child's whole frame 1. Made in the held pass, for example, it logs its
    // create at once, gets no held event although that pass is still running, and joins in from
    // global press on. Made while drawing, it has nothing left but the create.
    const Case cases[] = {
        {Event::Alarm, {"create", "press", "held", "global press", "global release", "step", "collision M",
                        "animation end", "draw"}},
        {Event::Press, {"create", "held", "global press", "global release", "step", "collision M", "animation end",
                        "draw"}},
        {Event::Held, {"create", "global press", "global release", "step", "collision M", "animation end", "draw"}},
        {Event::GlobalPress, {"create", "global release", "step", "collision M", "animation end", "draw"}},
        {Event::GlobalRelease, {"create", "step", "collision M", "animation end", "draw"}},
        {Event::Step, {"create", "collision M", "animation end", "draw"}},
        {Event::Collision, {"create", "animation end", "draw"}},
        {Event::AnimationEnd, {"create", "draw"}},
        {Event::Draw, {"create"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("made in " + eventName(c.madeIn));
        ProbeWorld w(tapInFrame1);
        Room room{"make", {placed(w.log, "M", 0, 0, [&](Probe& p) {
                      everyPass(p, {&blockerKind});
                      inFrame1(p, c.madeIn, [&](Probe& self) {
                          // The child collides with probeKind, which M has and the blocker does
                          // not, so M is its one collision partner.
                          spawn(self.world(), w.log, "N", 0, 0, [](Probe& n) { everyPass(n, {&probeKind}); });
                      });
                  }),
                  placed(w.log, "blocker", 0, 0, [](Probe& p) {
                      p.sprite = box;
                      p.objectKind = &blockerKind;
                  })}, {}};
        w.world.gotoRoom(room);
        w.run(2);
        std::vector<std::string> child;
        // Frame 1 alone is compared, because in frame 2 the child takes part from the start of the
        // frame.
        for (const auto& entry : w.log.entries())
            if (entry.label == "N" && entry.frame == 1) child.push_back(entry.what);
        EXPECT_EQ(child, c.childFrame1);
    }
}

TEST(Creation, TheCreatorsLaterStatementsSeeTheNewInstance) {
    ProbeWorld w;
    w.spawn("M", 0, 0, [&](Probe& p) {
        p.on(Event::Step, [&](Probe& self) {
            if (self.world().count(probeKind) > 1) return;
            auto& made = spawn(self.world(), w.log, "N", 7, 0);
            self.note("made; count " + std::to_string(self.world().count(probeKind)));
            int visited = 0;
            self.world().forEach(probeKind, [&](Instance&) { ++visited; });
            EXPECT_EQ(visited, 2);
            // The creator is older than the child, so it stays the first of its kind.
            EXPECT_EQ(self.world().first(probeKind), &self);
            EXPECT_EQ(made.x, 7);
        });
    });
    w.run(1);
    EXPECT_EQ(w.log.lines({Event::Create, Event::Note}),
              (std::vector<std::string>{"0 M create", "0 N create", "0 M made; count 2"}));
}

TEST(Creation, AVisitOfEveryInstanceOfAKindSkipsThoseItCreates) {
    ProbeWorld w;
    for (const char* label : {"A", "B"}) w.spawn(label, 0, 0);
    int visits = 0;
    w.world.forEach(probeKind, [&](Instance& i) {
        if (++visits <= 10) spawn(i.world(), w.log, "child", 0, 0);  // bounded, should it visit them
    });
    // A and B are visited and make one child each, which gives four probes in all.
    EXPECT_EQ(visits, 2);
    EXPECT_EQ(w.world.count(probeKind), 4);
}

TEST(Destruction, TheDestroyedInstanceTakesNoFurtherEventAnywhere) {
    // K destroys V in K's event of the given pass in frame 1; V comes after K, so that pass
    // still had V to visit.
    for (const Event pass : passEvents) {
        SCOPED_TRACE("destroyed in " + eventName(pass));
        ProbeWorld w(tapInFrame1);
        // Filled in by V's setup when the room builds its instances. K is placed first, but its
        // hook reads the pointer only in frame 1, when V has long been built.
        Probe* victim = nullptr;
        Room room{"destroy", {placed(w.log, "K", 0, 0, [&](Probe& p) {
                                  // K and V name each other's kind, so both have a collision event
                                  // to take in that pass.
                                  everyPass(p, {&blockerKind});
                                  inFrame1(p, pass, [&](Probe& self) {
                                      victim->destroy();
                                      self.note(self.world().exists(blockerKind) ? "V still there" : "V gone");
                                  });
                              }),
                              placed(w.log, "V", 0, 0, [&](Probe& p) {
                                  victim = &p;
                                  everyPass(p, {&probeKind});
                                  p.objectKind = &blockerKind;
                              })},
                  {}};
        w.world.gotoRoom(room);
        w.run(3);
        const auto& entries = w.log.entries();
        const auto destroyed = std::find_if(entries.begin(), entries.end(),
                                            [](const LogEntry& e) { return e.what == "destroy"; });
        ASSERT_NE(destroyed, entries.end());
        EXPECT_EQ(destroyed->line(), "1 V destroy");
        // The destroy event is logged inside the call to destroy, and the world already denies
        // that V exists when K's next statement asks. That puts K's note directly after it.
        EXPECT_EQ(std::next(destroyed)->line(), "1 K V gone");
        for (auto later = std::next(destroyed); later != entries.end(); ++later) EXPECT_NE(later->label, "V");
        int left = 0;
        w.world.forEachInstance([&](Instance&) { ++left; });
        // Only K may remain; a destroyed V still held by the world would make this 2.
        EXPECT_EQ(left, 1);
    }
}

TEST(Destruction, AnInstanceOverlappedByTwoIsDestroyedOnceInACollisionPass) {
    ProbeWorld w;
    const auto killer = [](Probe& p) {
        p.sprite = box;
        p.collidesWith = {&blockerKind};
        // The partner can be read here because the hook runs while the collision is being handled.
        p.on(Event::Collision, [](Probe& self) { self.partner().destroy(); });
    };
    // V covers 3..13 on both axes, K1 0..10 and K2 5..15, so both overlap it. K1 comes first and
    // destroys V; K2 then finds no partner, and V's own collisions with the two never happen. K1
    // and K2 overlap as well, but neither lists probeKind.
    w.spawn("K1", 0, 0, killer);
    w.spawn("K2", 5, 5, killer);
    w.spawn("V", 3, 3, [](Probe& p) {
        p.sprite = box;
        p.objectKind = &blockerKind;
        p.collidesWith = {&probeKind};
    });
    w.run(2);
    EXPECT_EQ(w.log.lines({Event::Collision, Event::Destroy}),
              (std::vector<std::string>{"0 K1 collision V", "0 V destroy"}));
}

}  // namespace
}  // namespace engine::test
