#pragma once
#include "app/options.hpp"
#include "common/game.hpp"
#include "common/services.hpp"
#include "engine/headless/pointer_script.hpp"
#include "engine/world.hpp"

namespace game::app {

// One game: the world, its services and the game itself, started at the start screen.
struct RunningGame {
    explicit RunningGame(const Options& options);

    Services services;
    engine::World world;
    Game game;
};

// The scripted pointer input of --input, or none. Throws naming the file when it
// cannot be read or does not parse.
engine::PointerScript loadScript(const Options& options);

}  // namespace game::app
