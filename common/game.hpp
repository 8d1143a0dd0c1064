#pragma once
#include "common/globals.hpp"
#include "common/rooms.hpp"
#include "engine/world.hpp"

namespace game {

class Services;

// The running game: the engine's world, the shared state, the rooms and the
// outside services. Objects reach all of it through the game they were created for.
class Game {
public:
    Game(engine::World& world, Services& services);

    template <class T>
    T& create(double x, double y) { return world.create<T>(x, y, *this); }

    engine::World& world;
    Services& services;
    Globals g;
    const Rooms rooms;
};

}  // namespace game
