/*
 * Builds the game; rooms, declared last, are made once the other members exist.
 */
#include "common/game.hpp"

namespace game {

Game::Game(engine::World& w, Services& s, const ShellCalls& calls)
    : world(w), services(s), shell(calls), rooms(shell.makeRooms(*this)) {}

}  // namespace game
