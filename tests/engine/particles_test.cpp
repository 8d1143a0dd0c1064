/*
 * Checks how long particles live, when they are drawn and what becomes of a system when its owner
 * goes inactive, is destroyed or leaves with the room. An emitting probe makes its system in the
 * step of frame 0, and the callback after each frame records counts for comparison with a whole
 * timeline. The step comes before the animation pass, so a new burst is already updated once in
 * its first frame. Every expected count below depends on that.
 */
#include <gtest/gtest.h>

#include <variant>

#include "tests/engine/probe.hpp"

namespace engine::test {
namespace {

// A probe that, in its step of frame 0, makes a system of its own and bursts `count`
// particles living `lifeMin`..`lifeMax` updates into it.
struct Emitter {
    // Holds -1 until the step of frame 0 has run; the callbacks first read it after that frame.
    ParticleSystemId system = -1;
    Probe* probe = nullptr;
};

Probe::Setup emitting(Emitter& e, int count, int lifeMin, int lifeMax) {
    // The Emitter is captured by reference and written when the step runs, so it must outlive the
    // frames that are run.
    return [&e, count, lifeMin, lifeMax](Probe& p) {
        e.probe = &p;
        p.on(Event::Step, [&e, count, lifeMin, lifeMax](Probe& self) {
            if (self.world().frame() != 0) return;
            Particles& particles = self.world().particles();
            // The serial ties the system to this probe as its owner, which the tests of inactive
            // and destroyed owners rely on.
            e.system = particles.createSystem(self.serial());
            const ParticleTypeId type = particles.createType();
            particles.type(type).lifeMin = lifeMin;
            particles.type(type).lifeMax = lifeMax;
            particles.burst(e.system, type, self.x, self.y, count, self.world().random());
        });
    };
}

int particlesDrawn(const ProbeWorld& w) {
    int n = 0;
    for (const DrawCommand& command : w.runner.drawn().commands()) n += std::holds_alternative<ParticleDraw>(command);
    return n;
}

TEST(Particles, ABurstOfLifeLIsGoneAfterLUpdates) {
    // The burst comes in the step of frame 0; each animation pass from frame 0 on updates it.
    for (const int life : {0, 1, 2, 5}) {
        SCOPED_TRACE("life " + std::to_string(life));
        ProbeWorld w;
        Emitter e;
        w.spawn("O", 0, 0, emitting(e, 12, life, life));
        std::vector<int> counts, drawn;
        w.run(6, [&](std::uint64_t) {
            counts.push_back(w.world.particles().count(e.system));
            drawn.push_back(particlesDrawn(w));
        });
        std::vector<int> expected;
        // After frame f a particle has had f + 1 updates. With life 2, one update leaves all 12
        // after frame 0 and the second removes them in frame 1; lives 0 and 1 never show at all.
        for (int frame = 0; frame < 6; ++frame) expected.push_back(frame + 1 < life ? 12 : 0);
        EXPECT_EQ(counts, expected);
        EXPECT_EQ(drawn, expected);
    }
}

TEST(Particles, AParticleOfNoLifeIsNeverBornAndDrawsNothing) {
    Particles particles;
    Random random(1);
    const ParticleSystemId system = particles.createSystem(0);
    const ParticleTypeId type = particles.createType();
    // Each life is drawn as 0 or 1, so a burst of 100 should leave some particles unborn and some
    // alive before any update.
    particles.type(type).lifeMin = 0;
    particles.type(type).lifeMax = 1;
    particles.burst(system, type, 0, 0, 100, random);
    EXPECT_GT(particles.count(system), 0);
    EXPECT_LT(particles.count(system), 100);
    DrawList canvas;
    particles.draw(system, canvas);
    // The type's colour is never set here, so each particle drawn has to be white.
    for (const DrawCommand& command : canvas.commands()) EXPECT_EQ(std::get<ParticleDraw>(command).colour, white);
}

TEST(Particles, LivesDrawnFromARangeAllEndWithinIt) {
    ProbeWorld w;
    Emitter e;
    w.spawn("O", 0, 0, emitting(e, 200, 2, 4));
    std::vector<int> counts;
    w.run(5, [&](std::uint64_t) { counts.push_back(w.world.particles().count(e.system)); });
    // One update has passed, fewer than the shortest life. The second ends those of life 2 only,
    // and the fourth, in frame 3, ends the last.
    EXPECT_EQ(counts[0], 200);
    EXPECT_GT(counts[1], 0);
    EXPECT_LT(counts[1], 200);
    EXPECT_EQ(counts[3], 0);
}

TEST(Particles, ASystemIsFrozenAndHiddenWhileItsOwnerIsInactive) {
    // Life 10: updates in frames 0 and 1, none while O is inactive in frames 2..6, the
    // eight left in frames 7..14.
    ProbeWorld w;
    Emitter e;
    // The keeper stays active when the others are switched off, and its other kind sets it apart
    // from the emitter.
    auto& keeper = w.spawn("K", 0, 0, [](Probe& p) { p.objectKind = &controlKind; });
    w.spawn("O", 0, 0, emitting(e, 5, 10, 10));
    std::vector<int> counts, drawn;
    w.run(16, [&](std::uint64_t frame) {
        counts.push_back(w.world.particles().count(e.system));
        drawn.push_back(particlesDrawn(w));
        // The callback runs after the frame is complete, so the change first shows in frame 2, and
        // the return made after frame 6 first shows in frame 7.
        if (frame == 1) w.world.deactivateAllExcept(keeper);
        if (frame == 6) w.world.activateAll();
    });
    EXPECT_EQ(counts, (std::vector<int>{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0}));
    EXPECT_EQ(drawn, (std::vector<int>{5, 5, 0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 5, 5, 0, 0}));
}

TEST(Particles, ASystemWhoseOwnerIsDestroyedGoesOnAgeing) {
    ProbeWorld w;
    Emitter e;
    // This hook is added after the emitting one and leaves it in place. Destroyed in frame 1, the
    // owner is gone for three of the four updates, yet the count still falls to 0 in frame 3.
    w.spawn("O", 0, 0, emitting(e, 5, 4, 4)).on(Event::Step, [](Probe& self) {
        if (self.world().frame() == 1) self.destroy();
    });
    std::vector<int> counts;
    w.run(5, [&](std::uint64_t) { counts.push_back(w.world.particles().count(e.system)); });
    EXPECT_EQ(counts, (std::vector<int>{5, 5, 5, 0, 0}));
}

TEST(Particles, EverySystemIsFreedWithTheRoom) {
    ProbeWorld w;
    Emitter e;
    Room next{"next", {}, {}};
    Room first{"first", {placed(w.log, "O", 0, 0, [&](Probe& p) {
                   // The setup is called directly on p, so that a second step hook can be added
                   // beside the emitting one.
                   emitting(e, 5, 100, 100)(p);
                   p.on(Event::Step, [&](Probe& self) {
                       if (self.world().frame() == 2) self.world().gotoRoom(next);
                   });
               })},
               {}};
    w.world.gotoRoom(first);
    std::vector<int> live;
    w.run(4, [&](std::uint64_t) { live.push_back(w.world.particles().liveSystems()); });
    // A life of 100 rules out ageing as the cause. The room change asked for in the step of frame
    // 2 has already freed the system when that frame's callback runs.
    EXPECT_EQ(live, (std::vector<int>{1, 1, 0, 0}));
}

}  // namespace
}  // namespace engine::test
