#pragma once
#include "common/globals.hpp"
#include "common/rooms.hpp"
#include "common/shell_calls.hpp"
#include "engine/world.hpp"

namespace game {

class Services;

// The running game: the engine's world, the shared state, the rooms, the
// outside services and the calls into the shell. Objects reach all of it
// through the game they were created for.
class Game {
public:
    Game(engine::World& world, Services& services, const ShellCalls& shell);

    template <class T>
    T& create(double x, double y) { return world.create<T>(x, y, *this); }

    engine::World& world;
    Services& services;
    const ShellCalls shell;
    Globals g;
    const Rooms rooms;
};

}  // namespace game
