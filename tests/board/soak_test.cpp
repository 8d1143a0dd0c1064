// Plays whole levels with a test player and checks the board's invariants in
// every frame. MATCH3_SOAK_LEVELS ("1-45") and MATCH3_SOAK_SEEDS ("1" or "1-200")
// choose how much to play; a failure names the seed, the level and the frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "common/kinds.hpp"
#include "shell/obj_stop.hpp"
#include "tests/support/test_player.hpp"

namespace game::test {
namespace {

// Both ends are included, since the loops over it run with <=, so {1, 1} is one pass.
struct Range {
    int first, last;
};

// "1-45" gives {1, 45}. "1" gives {1, 1}, because the read of the dash fails at the end of the
// text and the first number then serves as both ends. An unset or empty variable gives the
// fallback.
Range rangeFromEnvironment(const char* name, Range fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    Range r{};
    char dash = 0;
    std::istringstream in(text);
    in >> r.first;
    if (in >> dash >> r.last) return r;
    return {r.first, r.first};
}

// Nothing is falling, swapping, vanishing, selected or waiting for a refill. Only then does
// brokenInvariant expect each unit to stand exactly on its cell.
bool atRest(const Globals& g) {
    return g.gamestart == 1 && g.unitre == 0 && g.movestep == 0 && g.moveon == 0 && g.destroyon == 0 &&
           g.cre == 0 && g.unitcre == 0 && g.select == 0 && g.p1 == 0 && g.p2 == 0;
}

// Empty when every invariant holds, else what broke.
std::string brokenInvariant(const GameFixture& f) {
    const Globals& g = f.g;
    const auto units = f.units();
    // The wave counter is compared with the sum of the units' marks, not with the number of marked
    // units: a unit with two marks counts twice.
    int marks = 0;
    bool selectedUnit = false;
    for (const Unit* u : units) {
        marks += u->ides;
        selectedUnit |= u->firt == 1 || u->second == 1 || u->move == 1;
    }
    // Any one of the three explains a selection code in the grid; a code with none of them has
    // been left behind.
    const bool selectionOrSwap = g.select == 1 || g.moveon == 1 || selectedUnit;
    if (g.unitcre < 0) return "unitcre below 0";
    if (g.destroycount != marks) return "destroycount " + std::to_string(g.destroycount) + " but marks " + std::to_string(marks);
    for (int r = 0; r < boardSize; ++r)
        for (int c = 0; c < boardSize; ++c) {
            const int cell = g.grid[r][c];
            if (cell == kindFire) return "a cell holds 7";
            if ((cell == firstSelected || cell == secondSelected) && !selectionOrSwap)
                return "a selection code without a selection or a swap";
        }
    // While the board moves, units stand between cells, so the comparison of cells with units
    // waits for rest.
    if (!atRest(g)) return {};
    for (int r = 0; r < boardSize; ++r)
        for (int c = 0; c < boardSize; ++c) {
            int standing = 0;
            for (const Unit* u : units)
                if (u->x == cellX(c) && u->y == cellY(r)) {
                    // Positions are compared exactly, so a unit a pixel off counts for no cell and
                    // its cell reports 0 units.
                    ++standing;
                    if (g.grid[r][c] != u->unitid || u->uv != r || u->uh != c)
                        return "cell " + std::to_string(r) + "," + std::to_string(c) + " disagrees with its unit";
                }
            if (standing != 1) return "cell " + std::to_string(r) + "," + std::to_string(c) + " has " + std::to_string(standing) + " units";
        }
    return {};
}

TEST(Soak, TheTestPlayerPlaysRealLevelsToTheirEnd) {
    const Range levels = rangeFromEnvironment("MATCH3_SOAK_LEVELS", {1, 45});
    const Range seeds = rangeFromEnvironment("MATCH3_SOAK_SEEDS", {1, 1});
    constexpr int frameLimit = 99 * 60 + 1800;  // the level's ticks and a busy board's delay
    for (int seed = seeds.first; seed <= seeds.last; ++seed) {
        for (int level = levels.first; level <= levels.last; ++level) {
            // Seed and level alone determine both generators, so the pair in a failure message
            // replays the run: seed 2, level 5 gives 2005 here and 15843 for the player.
            GameFixture f(static_cast<std::uint64_t>(seed) * 1000 + static_cast<std::uint64_t>(level));
            TestPlayer player(static_cast<std::uint64_t>(seed) * 7919 + static_cast<std::uint64_t>(level));
            f.startPlay(level);
            int frame = 0;
            for (; frame < frameLimit && !f.world.exists(obj_stop::objectKind); ++frame) {
                f.setPointer(player.next(f));
                f.runFrame();
                // Leaving here skips the increment, so a level that ends in the last allowed frame
                // still passes the frameLimit check below. It also keeps the invariants from being
                // applied to a finished level.
                if (f.world.exists(obj_stop::objectKind)) break;  // the level has ended
                const std::string broken = brokenInvariant(f);
                // An ASSERT returns from the test body, so the first broken invariant stops all
                // remaining levels and seeds.
                ASSERT_TRUE(broken.empty()) << broken << " (seed " << seed << ", level " << level
                                            << ", frame " << f.roomFrame() << ")";
            }
            ASSERT_LT(frame, frameLimit) << "no level end (seed " << seed << ", level " << level << ")";
        }
    }
}

}  // namespace
}  // namespace game::test
