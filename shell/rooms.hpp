#pragma once
#include "engine/room.hpp"

namespace game {
class Game;

// The game's three rooms: the start screen, the level select and the play room.
struct Rooms {
    engine::Room rm_start, rm_level, rm_play;
};

Rooms makeRooms(Game& game);

}  // namespace game
