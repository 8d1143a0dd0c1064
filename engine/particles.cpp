/*
 * Keeps particle systems and types in two vectors whose indexes serve as ids. A burst fills a
 * system with particles drawn from a type, update moves and ages them once a frame, and draw works
 * out their colour and alpha from their age. Destroyed entries stay in place as dead slots, so the
 * ids of the others hold until clear.
 */
#include "engine/particles.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double degToRad = M_PI / 180.0;

// Blends each 8-bit channel on its own, since blending the packed number would carry between
// channels. From 0 to 255 at t = 0.5 gives 127.5, rounded to 128. With t between 0 and 1 each
// result fits its byte.
Rgb mix(Rgb a, Rgb b, double t) {
    Rgb out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= static_cast<Rgb>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

}  // namespace

ParticleTypeId Particles::createType() {
    types_.push_back({true, ParticleType{}});
    return static_cast<ParticleTypeId>(types_.size() - 1);
}

void Particles::destroyType(ParticleTypeId id) {
    if (id >= 0 && id < static_cast<int>(types_.size())) types_[static_cast<size_t>(id)].alive = false;
}

ParticleSystemId Particles::createSystem(std::uint64_t ownerSerial) {
    systems_.push_back({true, ownerSerial, 0, {}});
    return static_cast<ParticleSystemId>(systems_.size() - 1);
}

void Particles::setDepth(ParticleSystemId id, double depth) {
    if (systemExists(id)) systems_[static_cast<size_t>(id)].depth = depth;
}

void Particles::destroySystem(ParticleSystemId id) {
    if (!systemExists(id)) return;
    auto& system = systems_[static_cast<size_t>(id)];
    // The slot itself must stay, as erasing it would shift the ids of later systems; only the
    // particles' memory is given back.
    system.alive = false;
    system.particles.clear();
    system.particles.shrink_to_fit();
}

bool Particles::systemExists(ParticleSystemId id) const {
    return id >= 0 && id < static_cast<int>(systems_.size()) && systems_[static_cast<size_t>(id)].alive;
}

void Particles::burst(ParticleSystemId system, ParticleTypeId typeId, double x, double y,
                      int count, Random& random) {
    if (!systemExists(system) || typeId < 0 || typeId >= static_cast<int>(types_.size())) return;
    const ParticleType& t = types_[static_cast<size_t>(typeId)].type;
    auto& particles = systems_[static_cast<size_t>(system)].particles;
    for (int i = 0; i < count; ++i) {
        // Each particle takes its own copy of the type, so later changes to the type do not reach
        // particles already born.
        Particle p{t, x, y, 0, 0, 0, 0};
        // All five draws are made even for a particle that is then dropped, and their order
        // decides which random value goes where; reordering them changes the outcome for the same
        // random sequence.
        p.size = random.realInRange(t.sizeMin, t.sizeMax);
        p.speed = random.realInRange(t.speedMin, t.speedMax);
        p.direction = random.realInRange(t.directionMin, t.directionMax);
        p.orientation = random.realInRange(t.orientationMin, t.orientationMax);
        p.life = static_cast<int>(random.wholeInRange(t.lifeMin, t.lifeMax));
        if (p.life >= 1) particles.push_back(p);  // one of no life is gone before it is ever drawn
    }
}

int Particles::count(ParticleSystemId system) const {
    return systemExists(system) ? static_cast<int>(systems_[static_cast<size_t>(system)].particles.size()) : 0;
}

// Asks about the owner once for each living system; a refused system is skipped whole, so its
// particles neither move nor age.
void Particles::update(const std::function<bool(std::uint64_t)>& ownerTakesPart) {
    for (auto& system : systems_) {
        if (!system.alive || !ownerTakesPart(system.owner)) continue;
        for (auto& p : system.particles) {
            ++p.age;
            // Gravity builds up its own velocity, apart from speed and direction, and is added
            // before the move. A gravity of 1 at 270 degrees moves a particle down by about 1, 2,
            // then 3.
            p.vx += p.type.gravity * std::cos(p.type.gravityDirection * degToRad);
            p.vy -= p.type.gravity * std::sin(p.type.gravityDirection * degToRad);
            p.x += p.speed * std::cos(p.direction * degToRad) + p.vx;
            // Screen y grows downward, so an upward direction lowers y, while vy is already in
            // screen terms and is added.
            p.y -= p.speed * std::sin(p.direction * degToRad) - p.vy;
            // Speed, direction, orientation and size change after the move, so the first move uses
            // the values drawn at birth.
            p.speed = std::max(0.0, p.speed + p.type.speedIncrease);
            p.direction += p.type.directionIncrease;
            p.orientation += p.type.orientationIncrease;
            p.size = std::max(0.0, p.size + p.type.sizeIncrease);
        }
        // Runs after ageing, so those left have an age below their life.
        std::erase_if(system.particles, [](const Particle& p) { return p.age >= p.life; });
    }
}

std::vector<Particles::SystemView> Particles::systems() const {
    std::vector<SystemView> views;
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].alive)
            views.push_back({static_cast<ParticleSystemId>(i), systems_[i].owner, systems_[i].depth});
    return views;
}

void Particles::draw(ParticleSystemId id, Canvas& canvas) const {
    if (!systemExists(id)) return;
    for (const auto& p : systems_[static_cast<size_t>(id)].particles) {
        // Life is at least 1 here, so the division is sound. A life of 4 is drawn at t = 0, 0.25,
        // 0.5 and 0.75 if drawn after each update and once before the first.
        const double t = static_cast<double>(p.age) / p.life;
        const double angle = p.orientation + (p.type.orientationRelative ? p.direction : 0.0);
        canvas.drawParticle(p.type.shape, p.x, p.y, p.size, angle,
                            mix(p.type.colourStart, p.type.colourEnd, t),
                            p.type.alphaStart + (p.type.alphaEnd - p.type.alphaStart) * t);
    }
}

// Ids start again from 0 afterwards, so one kept from before may come to name a different system
// or type.
void Particles::clear() {
    systems_.clear();
    types_.clear();
}

int Particles::liveSystems() const {
    return static_cast<int>(std::count_if(systems_.begin(), systems_.end(), [](const System& s) { return s.alive; }));
}

}  // namespace engine
