#pragma once
#include <cstdint>
#include <string_view>

namespace game {
class Game;
struct Globals;

// The progress kept between runs in "savegame.sav": section "0" key "level" holds
// the highest level completed, section "Level" key n the best score of level n,
// all as integer text. "scores.ini" section "0" key "highscore" is read, never written.
inline constexpr std::string_view saveFileName = "savegame.sav";
inline constexpr std::string_view scoresFileName = "scores.ini";

// A loaded `level` is cut to this, far beyond any real run, so that level + 1,
// the targets and the time bonus stay well inside int and the best-score table
// stays small whatever the file says.
inline constexpr int maxLoadedLevel = 100'000;

// Start-up: `highscore`, `level` and the best scores of the levels up to `level`
// whose keys the file holds. Anything that is not a plain number reads as 0.
void progressLoad(Game& game);

// A won level end, with `levelp` still the level just played: a first completion
// stores the level and its score, a later one only a better score. Memory takes the
// new progress at once, whether or not the file can be written; the file is read,
// merged into and written on the save folder's worker (SaveFolder::workInBackground),
// and every later use of it waits for that. A file that could not be read at all is
// left as it is. A save that fails is reported from the worker (Services::report).
void progressSave(Game& game);

// The best score of a level, 0 for one never completed.
std::int64_t bestScore(const Globals& g, int level);
void setBestScore(Globals& g, int level, std::int64_t score);

}  // namespace game
