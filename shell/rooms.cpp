#include "shell/rooms.hpp"

#include "board/obj_control.hpp"
#include "board/rm_play_start.hpp"
#include "common/game.hpp"
#include "common/sprites.hpp"
#include "shell/obj_buttompuse.hpp"
#include "shell/obj_controllevel.hpp"
#include "shell/obj_next.hpp"
#include "shell/obj_play.hpp"
#include "shell/obj_quintel.hpp"
#include "shell/obj_turn.hpp"
#include "shell/obj_velora.hpp"
#include "shell/rm_level_start.hpp"
#include "shell/rm_start_start.hpp"

namespace game {
namespace {

template <class T>
engine::Room::Placement place(Game& game, double x, double y) {
    return {[&game] { return std::make_unique<T>(game); }, x, y};
}

engine::Room startRoom(Game& game) {
    engine::Room room;
    room.name = "rm_start";
    room.background = bg_start;
    // The ad set-ups come first and only here: the start room is entered once per
    // run, so each service is set up once, before any other call to it.
    room.placements = {place<obj_velora>(game, 0, 0), place<obj_quintel>(game, 0, 0),
                       place<obj_play>(game, 360, 900)};
    room.startScript = [&game] { rm_start_start(game); };
    return room;
}

engine::Room levelRoom(Game& game) {
    engine::Room room;
    room.name = "rm_level";
    // No background: the pages draw their own pictures.
    room.placements = {place<obj_controllevel>(game, 0, 0), place<obj_next>(game, 600, 1120),
                       place<obj_turn>(game, 120, 1120)};
    room.startScript = [&game] { rm_level_start(game); };
    return room;
}

engine::Room playRoom(Game& game) {
    engine::Room room;
    room.name = "rm_play";
    room.background = bg_play;
    // The controller is placed first: it takes every pass before the units.
    room.placements = {place<obj_control>(game, 0, 0), place<obj_buttompuse>(game, 70, 62)};
    room.startScript = [&game] { rm_play_start(game); };
    return room;
}

}  // namespace

Rooms makeRooms(Game& game) {
    return {startRoom(game), levelRoom(game), playRoom(game)};
}

}  // namespace game
