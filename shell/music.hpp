#pragma once

namespace game {
class Game;

// One looped music track at a time, named by its number in `sd_use`.
inline constexpr int startMusic = 18;
inline constexpr int levelSelectMusic = 19;
inline constexpr int playMusic = 21;

void musicStart(Game& game);                // the start room: track 18, nothing else plays yet
void musicSwitch(Game& game, int track);    // pauses the track playing, then plays `track` looped
void musicPause(Game& game);                // pauses every playback of the track in sd_use
void musicReplay(Game& game);               // plays the track in sd_use again, from its start

}  // namespace game
