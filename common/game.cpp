#include "common/game.hpp"

namespace game {

Game::Game(engine::World& w, Services& s) : world(w), services(s), rooms(makeRooms(*this)) {}

}  // namespace game
