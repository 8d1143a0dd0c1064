#pragma once
#include "engine/room.hpp"

namespace game {

// The game's three rooms: the start screen, the level select and the play room.
// The shell makes them (ShellCalls::makeRooms), so the game can hold its rooms
// without knowing their objects.
struct Rooms {
    engine::Room rm_start, rm_level, rm_play;
};

}  // namespace game
