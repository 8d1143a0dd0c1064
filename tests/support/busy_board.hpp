#pragma once
#include <functional>
#include <ostream>

#include "tests/support/game_fixture.hpp"

namespace game::test {

// One of the things that keep the board from being idle, set by a test and then
// cleared again: the tables of what waits for an idle board are made of these.
struct BusyTerm {
    const char* name;
    std::function<void(GameFixture&)> hold, release;
    friend void PrintTo(const BusyTerm& term, std::ostream* out) { *out << term.name; }
};

inline const BusyTerm boardNotLive{"board_not_live", [](GameFixture& f) { f.g.gamestart = 0; },
                                   [](GameFixture& f) { f.g.gamestart = 1; }};
inline const BusyTerm refillPending{"refill_pending", [](GameFixture& f) { f.g.cre = 1; },
                                    [](GameFixture& f) { f.g.cre = 0; }};
inline const BusyTerm unitsOwed{"units_owed", [](GameFixture& f) { f.g.unitcre = 1; },
                                [](GameFixture& f) { f.g.unitcre = 0; }};
inline const BusyTerm waveRunning{"wave_running", [](GameFixture& f) { f.g.destroyon = f.g.destroycount = 1; },
                                  [](GameFixture& f) { f.g.destroyon = f.g.destroycount = 0; }};
inline const BusyTerm unitFalling{"unit_falling", [](GameFixture& f) { f.g.movestep = 1; },
                                  [](GameFixture& f) { f.g.movestep = 0; }};
inline const BusyTerm swapMoving{"swap_moving", [](GameFixture& f) { f.g.moveon = 1; },
                                 [](GameFixture& f) { f.g.moveon = 0; }};

}  // namespace game::test
