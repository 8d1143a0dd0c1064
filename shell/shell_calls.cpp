/*
 * Fills the table through which other code builds the rooms, starts the play music and opens the
 * overlay.
 */
#include "shell/shell_calls.hpp"

#include "common/game.hpp"
#include "shell/music.hpp"
#include "shell/obj_stop.hpp"
#include "shell/rooms.hpp"

namespace game {

const ShellCalls shellCalls{
    &makeRooms,
    [](Game& game) { musicSwitch(game, playMusic); },
    [](Game& game, double x, double y) { game.create<obj_stop>(x, y); },
};

}  // namespace game
