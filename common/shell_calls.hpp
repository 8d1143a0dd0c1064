#pragma once
#include "common/rooms.hpp"

namespace game {
class Game;

// What the folders below the shell ask of it. They call through these pointers,
// which the shell fills in (shell/shell_calls.hpp) and whoever makes the Game
// hands over, so no folder links to one above it.
struct ShellCalls {
    // The rooms with their placements and start scripts.
    Rooms (*makeRooms)(Game& game);
    // Entering the play room: the music of the room before stops, the play music loops.
    void (*playRoomMusic)(Game& game);
    // The level's end: the results overlay, which freezes everything else.
    void (*openResults)(Game& game, double x, double y);
};

}  // namespace game
