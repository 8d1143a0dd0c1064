/*
 * Loops and pauses tracks through the world's audio, with sd_use carrying the current track number
 * from one call to the next.
 */
#include "shell/music.hpp"

#include "common/game.hpp"
#include "common/sounds.hpp"

namespace game {
namespace {

engine::SoundId track(int number) { return soundTable().byNumber(number).value_or(-1); }

}  // namespace

void musicStart(Game& game) {
    game.g.sd_use = startMusic;
    game.world.audio().loop(track(startMusic));
}

void musicSwitch(Game& game, int number) {
    // Must come before sd_use changes, since musicPause finds the old track through it.
    musicPause(game);
    game.g.sd_use = number;
    game.world.audio().loop(track(number));
}

void musicPause(Game& game) { game.world.audio().pause(track(game.g.sd_use)); }

void musicReplay(Game& game) { game.world.audio().loop(track(game.g.sd_use)); }

}  // namespace game
