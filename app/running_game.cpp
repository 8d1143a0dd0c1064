/*
 * Builds a game ready for its first frame and reads the input script that may drive it. The
 * constructor picks the save folder, makes the services, the world and the game in that order, and
 * enters the start room.
 */
#include "app/running_game.hpp"

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "shell/shell_calls.hpp"

namespace game::app {
namespace {

std::filesystem::path saveFolderFor(const Options& o) {
    if (o.saveFolder) return *o.saveFolder;
    char* pref = SDL_GetPrefPath("match3", "match3");
    if (!pref) return engine::SaveFolder::defaultPath("match3");
    std::filesystem::path folder(pref);
    // The string belongs to SDL and is released with its own function, after the path has copied
    // it.
    SDL_free(pref);
    return folder;
}

}  // namespace

RunningGame::RunningGame(const Options& o)
    : services(saveFolderFor(o)),
      world(spriteTable(), soundTable(), o.seed.value_or(engine::Random::freshSeed())),
      game(world, services, shellCalls) {
    world.gotoRoom(game.rooms.rm_start);
}

engine::PointerScript loadScript(const Options& o) {
    if (!o.input) return {};
    const std::string name = o.input->string();
    std::error_code error;
    // The error_code form returns false for a missing file instead of throwing, which leaves that
    // case to the check after reading.
    if (std::filesystem::is_directory(*o.input, error))
        throw std::runtime_error("cannot read the input file " + name + ": it is a folder");
    std::ifstream in(*o.input, std::ios::binary);
    // Read by iterators: streaming rdbuf() into a stream fails on an empty file.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The iterators read past the stream's own state, so reaching the end sets no failbit here; a
    // failed open does.
    if (!in || in.bad()) throw std::runtime_error("cannot read the input file " + name);
    try {
        return engine::PointerScript::parse(text);
    } catch (const engine::PointerScriptError& bad) {
        throw std::runtime_error(name + ": " + bad.what());
    }
}

}  // namespace game::app
