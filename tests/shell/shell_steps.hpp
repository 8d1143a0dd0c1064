#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/instance.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {

// The score that completes level L.
constexpr std::int64_t targetOf(int levelp) { return 1500 + 250 * std::int64_t{levelp}; }

// No line stands on it, and one move is left: swapping (3, 2) with (4, 2) lines up
// three 1s in row 3, under which the units of rows 0 to 2 fall.
std::vector<std::string> quietBoard();

template <class T>
T* find(const GameFixture& f) {
    return static_cast<T*>(f.world.first(T::objectKind));
}
std::vector<engine::Instance*> instancesOf(const GameFixture& f, const engine::ObjectKind& kind);

// One frame in which the pointer goes down and up again over (x, y): a tap.
void tapAt(GameFixture& f, double x, double y);
// A tap on the middle of an instance's touch box.
void tap(GameFixture& f, const engine::Instance& target);
// A touch held on an instance for one frame, lifted in the next.
void hold(GameFixture& f, const engine::Instance& target);

// The game from its first room, with its first frame run.
void startGame(GameFixture& f);
// The level select, entered as the results screen's way back does; its page made
// and filled with buttons on return.
void enterLevelSelect(GameFixture& f);
// Level L started as a level button does, dealt, and its board swapped for the quiet one.
void playDealt(GameFixture& f, int levelp);
// Level L played to its end with `score`: the overlay has just opened on return.
void endLevel(GameFixture& f, int levelp, std::int64_t score);
void runUntilOverlay(GameFixture& f);

// The number stored in the save file, or nothing when the file or the key is absent.
std::optional<double> savedNumber(const GameFixture& f, const std::string& section,
                                  const std::string& key);
// The file's bytes once every save under way has been written.
std::string saveFileBytes(const GameFixture& f);
void writeSaveFile(const GameFixture& f, const std::string& bytes);

}  // namespace game::test
