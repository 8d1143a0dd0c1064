#pragma once
#include "common/rooms.hpp"

namespace game {
class Game;

// The rooms with their placements and start scripts.
Rooms makeRooms(Game& game);

}  // namespace game
