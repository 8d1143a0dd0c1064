#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/random.hpp"

namespace engine {

// How the particles of one type are born and age. Ranges are drawn anew for each
// particle at its birth; colour and alpha go from their start to their end value
// evenly over its life. Directions and orientations are degrees counter-clockwise.
struct ParticleType {
    ParticleShape shape = ParticleShape::Star;
    double sizeMin = 1, sizeMax = 1, sizeIncrease = 0;
    double xscale = 1, yscale = 1;
    Rgb colourStart = white, colourEnd = white;
    double alphaStart = 1, alphaEnd = 1;
    double speedMin = 0, speedMax = 0, speedIncrease = 0;
    double directionMin = 0, directionMax = 0, directionIncrease = 0;
    double gravity = 0, gravityDirection = 270;
    double orientationMin = 0, orientationMax = 0, orientationIncrease = 0;
    bool orientationRelative = false;
    bool additive = false;
    int lifeMin = 1, lifeMax = 1;
};

using ParticleTypeId = int;
using ParticleSystemId = int;

// Particle systems and types. A system belongs to the instance that made it: it
// ages only in frames in which its owner takes part, is drawn at its own depth
// while its owner is active, and everything is freed when the room ends. A system
// whose owner is gone, or that has none (serial 0), ages every frame and is drawn.
class Particles {
public:
    ParticleTypeId createType();
    ParticleType& type(ParticleTypeId id) { return types_.at(static_cast<size_t>(id)).type; }
    void destroyType(ParticleTypeId id);

    ParticleSystemId createSystem(std::uint64_t ownerSerial);
    void setDepth(ParticleSystemId id, double depth);
    void destroySystem(ParticleSystemId id);
    bool systemExists(ParticleSystemId id) const;

    void burst(ParticleSystemId system, ParticleTypeId type, double x, double y, int count,
               Random& random);
    int count(ParticleSystemId system) const;

    // One frame of ageing and motion for the systems whose owner takes part now.
    void update(const std::function<bool(std::uint64_t owner)>& ownerTakesPart);
    struct SystemView {
        ParticleSystemId id;
        std::uint64_t owner;
        double depth;
    };
    std::vector<SystemView> systems() const;
    void draw(ParticleSystemId id, Canvas& canvas) const;
    void clear();
    int liveSystems() const;  // systems not yet destroyed, for leak checks

private:
    struct Particle {
        ParticleType type;
        double x, y, size, speed, direction, orientation;
        double vx = 0, vy = 0;  // gravity's share of the motion
        int age = 0, life = 1;
    };
    struct System {
        bool alive = false;
        std::uint64_t owner = 0;
        double depth = 0;
        std::vector<Particle> particles;
    };
    struct TypeSlot {
        bool alive = false;
        ParticleType type;
    };
    std::vector<System> systems_;
    std::vector<TypeSlot> types_;
};

}  // namespace engine
