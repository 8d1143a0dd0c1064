/*
 * Runs a one-shot star burst by alarms: creation sets up the particle system and type, alarm 1
 * fires the burst, and alarm 2 polls until no star is left, then frees everything.
 */
#include "effects/obj_effect.hpp"

#include "common/depths.hpp"
#include "engine/world.hpp"

namespace game {
namespace {

void setUpStars(engine::ParticleType& t) {
    t.shape = engine::ParticleShape::Star;
    t.sizeMin = 0.2;
    t.sizeMax = 0.6;
    t.colourStart = t.colourEnd = engine::white;
    t.alphaStart = 1;
    t.alphaEnd = 0.1;
    t.speedMin = 2;
    t.speedMax = 4;
    t.directionMin = 0;
    t.directionMax = 359;
    t.orientationMin = 0;
    t.orientationMax = 359;
    t.lifeMin = 15;
    t.lifeMax = 30;
}

}  // namespace

void obj_effect::onCreate() {
    auto& particles = world().particles();
    Sname = particles.createSystem(serial());
    particles.setDepth(Sname, depthParticles);
    stars = particles.createType();
    setUpStars(particles.type(stars));
    setAlarm(1, 1);
}

void obj_effect::onAlarm(int alarm) {
    auto& particles = world().particles();
    if (alarm == 1) {
        particles.burst(Sname, stars, x, y, 15, world().random());
        // Polling starts only after the burst, because an empty system counts as finished and
        // would be freed at once.
        setAlarm(2, 1);
    } else if (alarm == 2) {
        if (particles.count(Sname) > 0) {
            setAlarm(2, 1);
            return;
        }
        // Both handles are dead after these calls, so the object goes in the same step.
        particles.destroyType(stars);
        particles.destroySystem(Sname);
        destroy();
    }
}

void obj_effect::describeFields(engine::FieldVisitor& v) {
    v.field("Sname", Sname);
    v.field("stars", stars);
}

}  // namespace game
