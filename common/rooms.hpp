#pragma once
#include "engine/room.hpp"

namespace game {
class Game;

// The game's three rooms: the start screen, the level select and the play room.
struct Rooms {
    engine::Room rm_start, rm_level, rm_play;
};

// The rooms with their placements and start scripts. Declared here so the game can
// hold its rooms without knowing their objects; the shell defines it, in shell/rooms.cpp.
Rooms makeRooms(Game& game);

}  // namespace game
