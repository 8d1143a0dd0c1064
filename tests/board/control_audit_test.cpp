// The board controller's refill, no-move decision and level end at their edges,
// frame by frame on the headless engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>

#include "board/obj_select.hpp"
#include "board/obj_tile.hpp"
#include "effects/blasts.hpp"
#include "shell/obj_stop.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::testing {
namespace {

constexpr int cells = boardSize * boardSize;

// Units created since the newest one already seen; `newest` is brought up to date.
std::vector<Unit*> newUnits(const GameFixture& f, std::uint64_t& newest) {
    // The threshold stays fixed while the units are collected and is raised afterwards. Raising it
    // inside the first loop would lose a new unit listed after one with a higher serial.
    std::vector<Unit*> fresh;
    for (Unit* u : f.units())
        if (u->serial() > newest) fresh.push_back(u);
    for (const Unit* u : fresh) newest = std::max(newest, u->serial());
    return fresh;
}

std::uint64_t newestUnit(const GameFixture& f) {
    // Starting from 0 takes in the whole board; the list is dropped and just the highest serial is
    // kept, so units made later count as new. An empty board gives 0.
    std::uint64_t newest = 0;
    newUnits(f, newest);
    return newest;
}

// The end of a level is recognised by an obj_stop instance, whichever of the time or the bar
// brought it about.
bool levelEnded(const GameFixture& f) { return f.world.exists(obj_stop::objectKind); }

// ---------------------------------------------------------------- refill

TEST(RefillEdge, AWaveEndingOverAnEmptyTopCellSchedulesItsSpawnInTheSameStep) {
    GameFixture f;
    f.startLiveBoard(6, withCells(checkerBoard(), {{0, 5, '.'}}));
    f.g.unitcre = 1;
    f.g.destroyon = 1;  // the wave's last mark has just been cleared
    f.runFrame();
    EXPECT_EQ(f.g.destroyon, 0);
    EXPECT_EQ(f.g.playon, 0);
    EXPECT_EQ(f.g.cre, 1);
    // The frame that ends the wave also takes the lock, picks column 5 and sets alarm 1 to 3; the
    // two quiet frames and the spawn in the third below are that alarm running out.
    EXPECT_EQ(f.control()->cre, 1) << "the spawn lock";
    EXPECT_EQ(f.control()->j, 5);
    EXPECT_EQ(f.control()->alarm(1), 3);
    std::uint64_t known = newestUnit(f);
    f.runFrames(2);
    EXPECT_TRUE(newUnits(f, known).empty());
    f.runFrame();
    const auto spawned = newUnits(f, known);
    ASSERT_EQ(spawned.size(), 1u) << "three frames after the wave's end";
    EXPECT_EQ(spawned[0]->x, cellX(5));
    EXPECT_EQ(spawned[0]->y, cellY(0));
}

// Counts frames from T, in which the spawn is scheduled: nothing is marked up to T + 2, the spawn,
// the refill's end and the marking of the line share T + 3, and the lock opens at T + 6. Moving
// any of them by a frame fails the test.
TEST(RefillEdge, TheLastSpawnEndsTheRefillInItsAlarmAndTheLockStaysOnThreeFrames) {
    GameFixture f;
    // A line left standing while the refill is pending is marked only at its end.
    f.startLiveBoard(6, withCells(checkerBoard(), {{0, 6, '.'}, {6, 0, '1'}, {6, 1, '1'}, {6, 2, '1'}}));
    f.g.unitcre = 1;
    f.g.cre = 1;
    f.runFrame();  // T: the spawn is scheduled
    Unit* inLine = f.unitAt(6, 1);
    ASSERT_NE(inLine, nullptr);
    f.runFrames(2);
    EXPECT_EQ(inLine->destroy, 0) << "nothing is marked while the refill is pending";
    // Taken before the frame that ends the refill, since that frame starts a new scan cycle by
    // raising the counter and clearing the scan and move counts.
    const int cycle = f.g.loopcheckmove;
    f.runFrame();  // T + 3: the spawn and the refill end
    EXPECT_EQ(f.g.cre, 0);
    EXPECT_EQ(f.g.unitcre, 0);
    EXPECT_EQ(f.g.loopcheckmove, cycle + 1);
    EXPECT_EQ(f.g.unitcheckmove, 0);
    EXPECT_EQ(f.g.countmove, 0);
    EXPECT_EQ(f.g.movecheckall, 0);
    EXPECT_EQ(inLine->destroy, 1) << "marked in the very frame of the refill end";
    EXPECT_EQ(f.g.destroyon, 1);
    for (int t = 4; t <= 5; ++t) {
        f.runFrame();
        EXPECT_EQ(f.control()->cre, 1) << "T + " << t;
    }
    f.runFrame();
    EXPECT_EQ(f.control()->cre, 0) << "released at T + 6";
}

TEST(RefillEdge, WithNoEmptyTopCellNothingIsScheduledYetTheWaitFlagIsClearedEachStep) {
    GameFixture f;
    f.startLiveBoard(6, checkerBoard());
    f.g.unitcre = 1;  // owed, but the units above the emptied cell have not begun to fall
    f.g.cre = 1;
    for (int t = 0; t < 10; ++t) {
        // Set again before each frame, so that ten separate steps have to clear it; a flag cleared
        // once would not show that.
        f.g.movecheckall = 1;
        f.runFrame();
        EXPECT_EQ(f.g.movecheckall, 0);
        EXPECT_EQ(f.control()->cre, 0);
        EXPECT_EQ(f.control()->alarm(1), -1);
    }
    EXPECT_EQ(f.g.unitcre, 1);
}

// Column 6 has one empty top cell, column 0 two units at the bottom under five
// empty cells; with a blast, a column blast takes those two after the first spawn.
struct BlastDuringRefillCase {
    const char* name;
    bool blast;
    int spawns;
};

// GoogleTest finds PrintTo through the parameter's type and names the case with it in failure
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const BlastDuringRefillCase& c, std::ostream* os) { *os << c.name; }

class BlastDuringRefill : public ::testing::TestWithParam<BlastDuringRefillCase> {};

TEST_P(BlastDuringRefill, UnitsDestroyedMeanwhileLengthenTheRefill) {
    auto rows = withCells(checkerBoard(), {{0, 6, '.'}});
    // Five gaps in column 0 and one in column 6 make the six owed units. The blast removes the
    // units in rows 5 and 6 of column 0, which makes eight.
    for (int r = 0; r < 5; ++r) rows[static_cast<size_t>(r)][0] = '.';
    GameFixture f;
    f.startLiveBoard(6, rows);
    f.g.unitcre = 6;
    f.g.cre = 1;
    std::uint64_t known = newestUnit(f);
    int spawned = 0, refillEndAt = -1, waveEnds = 0;
    for (int t = 0; t < 400 && refillEndAt < 0; ++t) {
        // Remembered from before the frame, so that a change from 1 to 0 within it is counted as
        // one wave's end.
        const int destroyonBefore = f.g.destroyon;
        f.runFrame();
        if (destroyonBefore == 1 && f.g.destroyon == 0) ++waveEnds;
        spawned += static_cast<int>(newUnits(f, known).size());
        if (f.g.cre == 0) {
            refillEndAt = spawned;
        } else {
            // Reaching the expected number with the refill still open fails here, so the last
            // spawn and the refill's end must fall in one frame.
            ASSERT_LT(spawned, GetParam().spawns) << "the refill outlasts its owed units";
        }
        // t = 3 is the frame of the first spawn, three after the scheduling at t = 0; five units
        // are still owed, so the blast falls in the middle of the refill.
        if (t == 3 && GetParam().blast) {
            ASSERT_EQ(spawned, 1);
            f.game.create<obj_desvline>(cellX(0), boardTop);
        }
    }
    EXPECT_EQ(refillEndAt, GetParam().spawns);
    EXPECT_EQ(waveEnds, GetParam().blast ? 1 : 0);
    EXPECT_EQ(f.g.unitcre, 0);
    for (int r = 0; r < boardSize; ++r) EXPECT_NE(f.g.grid[r][0], 0) << "row " << r;
}

// The last argument makes the case name part of the test's name, so these names must be unique and
// hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Refill, BlastDuringRefill,
                         ::testing::Values(BlastDuringRefillCase{"without_a_blast", false, 6},
                                           BlastDuringRefillCase{"two_units_blasted", true, 8}),
                         [](const auto& p) { return std::string(p.param.name); });

struct RefillKindsCase {
    int levelp;
    int highestKind;
};

void PrintTo(const RefillKindsCase& c, std::ostream* os) { *os << "level " << c.levelp; }

class RefillKinds : public ::testing::TestWithParam<RefillKindsCase> {};

TEST_P(RefillKinds, DrawTheKindsOfTheLastDealWithoutATile) {
    std::set<int> drawn;
    // Each game refills two rows, 14 units, so four seeds give 56 draws. The set joins them, as a
    // single game could miss a kind by chance.
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        GameFixture f(seed);
        auto rows = checkerBoard();
        rows[0] = rows[1] = ".......";
        f.startLiveBoard(GetParam().levelp, rows);
        const int tiles = f.count(obj_tile::objectKind);
        f.g.unitcre = 2 * boardSize;
        f.g.cre = 1;
        std::uint64_t known = newestUnit(f);
        f.runUntil([&] { return f.g.cre == 0; }, 400);
        for (const Unit* u : newUnits(f, known)) drawn.insert(u->unitid);
        EXPECT_EQ(f.count(obj_tile::objectKind), tiles);
    }
    // Lowest 1, highest n and n different values together leave no gap: at level 4 the set must be
    // 1, 2, 3, 4, 5.
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), GetParam().highestKind);
    EXPECT_EQ(drawn.size(), static_cast<size_t>(GetParam().highestKind));
}

INSTANTIATE_TEST_SUITE_P(Refill, RefillKinds,
                         ::testing::Values(RefillKindsCase{4, 5}, RefillKindsCase{5, 6}));

// ---------------------------------------------------------------- no-move decision

// A board whose 49 scans are in and found no move: the decision wait starts in the
// first frame after it is set (frame S).
void deadBoardJudged(GameFixture& f) {
    f.startLiveBoard(6, deadBoard);
    // A count of 0 marks the board as having no move. The board with a hit below keeps the count
    // its scans gave and is never reshuffled.
    f.g.countmove = 0;
}

using Change = std::function<void(GameFixture&)>;

struct WaitStartCase {
    const char* name;
    Change before;
    bool starts;
};

void PrintTo(const WaitStartCase& c, std::ostream* os) { *os << c.name; }

class DecisionWaitStart : public ::testing::TestWithParam<WaitStartCase> {};

TEST_P(DecisionWaitStart, NeedsAllScansInNoRefillAndANewCycle) {
    GameFixture f;
    f.startLiveBoard(6, checkerBoard());
    GetParam().before(f);
    // Read after before(), because one case changes lopcheck itself and a value taken earlier
    // would then be the wrong one to compare with.
    const int lopcheck = f.control()->lopcheck;
    f.runFrame();
    if (GetParam().starts) {
        // A started wait notes its cycle in lopcheck, which keeps the same cycle from being waited
        // for twice, and sets alarm 3 to 15.
        EXPECT_EQ(f.control()->lopcheck, f.g.loopcheckmove);
        EXPECT_EQ(f.control()->alarm(3), 15);
    } else {
        EXPECT_EQ(f.control()->lopcheck, lopcheck);
        EXPECT_EQ(f.control()->alarm(3), -1);
    }
}

// 48 and 50 both fail, so the count must be exactly 49 rather than at least that. A wave or a swap
// does not stop the wait from starting; these hold back the reshuffle itself, as the cases of
// ReshuffleStart show.
INSTANTIATE_TEST_SUITE_P(
    Reshuffle, DecisionWaitStart,
    ::testing::Values(
        WaitStartCase{"all_49_scanned", [](GameFixture&) {}, true},
        WaitStartCase{"48_scanned", [](GameFixture& f) { f.g.unitcheckmove = 48; }, false},
        WaitStartCase{"50_scanned", [](GameFixture& f) { f.g.unitcheckmove = 50; }, false},
        WaitStartCase{"refill_pending", [](GameFixture& f) { f.g.cre = 1; }, false},
        WaitStartCase{"wait_already_over", [](GameFixture& f) { f.g.movecheckall = 1; }, false},
        WaitStartCase{"cycle_already_waited",
                      [](GameFixture& f) { f.control()->lopcheck = f.g.loopcheckmove; }, false},
        WaitStartCase{"during_a_wave",
                      [](GameFixture& f) { f.g.destroyon = f.g.destroycount = 1; }, true},
        WaitStartCase{"during_a_swap", [](GameFixture& f) { f.g.moveon = 1; }, true}),
    [](const auto& p) { return std::string(p.param.name); });

// hold() breaks one condition of the reshuffle and release() must restore just that one, or the
// frame after it proves nothing about the term.
struct ReshuffleHoldCase {
    const char* name;
    Change hold;
    Change release;
};

void PrintTo(const ReshuffleHoldCase& c, std::ostream* os) { *os << c.name; }

class ReshuffleStart : public ::testing::TestWithParam<ReshuffleHoldCase> {};

// Each term alone holds the reshuffle back past the wait's end; once it clears,
// the reshuffle starts in the controller's very next step.
TEST_P(ReshuffleStart, WaitsForEveryTermThenStartsAtOnce) {
    GameFixture f;
    deadBoardJudged(f);
    // Alarm 3 is set to 15 in frame S and runs out at S + 15, so the hold goes in one frame before
    // the wait ends.
    f.runFrames(15);  // S .. S + 14
    ASSERT_EQ(f.g.movecheckall, 0);
    GetParam().hold(f);
    f.runFrames(40);  // the wait ends at S + 15
    EXPECT_EQ(f.g.movecheckall, 1);
    EXPECT_EQ(f.g.unitre, 0);
    GetParam().release(f);
    f.runFrame();
    EXPECT_EQ(f.g.unitre, 1);
    EXPECT_EQ(f.g.gamestart, 0);
    EXPECT_EQ(f.g.movecheckall, 0);
    EXPECT_EQ(f.g.playon, 0);
}

// cre and unitcre are held one at a time: with both set, the controller clears movecheckall in
// each step, as the RefillEdge tests show, and the check that the wait has ended would fail.
INSTANTIATE_TEST_SUITE_P(
    Reshuffle, ReshuffleStart,
    ::testing::Values(
        ReshuffleHoldCase{"board_not_live", [](GameFixture& f) { f.g.gamestart = 0; },
                          [](GameFixture& f) { f.g.gamestart = 1; }},
        ReshuffleHoldCase{"refill_pending", [](GameFixture& f) { f.g.cre = 1; },
                          [](GameFixture& f) { f.g.cre = 0; }},
        ReshuffleHoldCase{"units_owed", [](GameFixture& f) { f.g.unitcre = 1; },
                          [](GameFixture& f) { f.g.unitcre = 0; }},
        ReshuffleHoldCase{"wave_running", [](GameFixture& f) { f.g.destroyon = f.g.destroycount = 1; },
                          [](GameFixture& f) { f.g.destroyon = f.g.destroycount = 0; }},
        ReshuffleHoldCase{"unit_falling", [](GameFixture& f) { f.g.movestep = 1; },
                          [](GameFixture& f) { f.g.movestep = 0; }},
        ReshuffleHoldCase{"swap_moving", [](GameFixture& f) { f.g.moveon = 1; },
                          [](GameFixture& f) { f.g.moveon = 0; }},
        ReshuffleHoldCase{"a_scan_missing", [](GameFixture& f) { f.g.unitcheckmove = 48; },
                          [](GameFixture& f) { f.g.unitcheckmove = 49; }},
        ReshuffleHoldCase{"wait_for_another_cycle", [](GameFixture& f) { f.control()->lopcheck = -1; },
                          [](GameFixture& f) { f.control()->lopcheck = f.g.loopcheckmove; }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Reshuffle, ABoardWithAHitIsNeverReshuffled) {
    GameFixture f;
    f.startLiveBoard(6, checkerBoard());  // its scans counted a move
    f.runFrames(16);
    ASSERT_EQ(f.g.movecheckall, 1);
    f.runFrames(600);
    EXPECT_EQ(f.g.unitre, 0);
    EXPECT_EQ(f.g.gamestart, 1);
    EXPECT_EQ(f.g.movecheckall, 1) << "until the next refill clears it";
    EXPECT_EQ(f.units().size(), static_cast<size_t>(cells));
}

TEST(Reshuffle, ASwapOnADeadBoardHoldsItBackUntilTheFirstUnitIsBack) {
    GameFixture f;
    deadBoardJudged(f);
    Unit* partner = f.unitAt(3, 3);  // it takes its steps before the first selected unit's
    const int cycle = f.g.loopcheckmove;
    f.runFrames(10);                 // S .. S + 9
    f.pointerAtCell(3, 4, true);
    f.runFrame();                    // S + 10: the first selection
    f.pointerAtCell(3, 3, true);
    f.runFrame();                    // S + 11: the second selection, the swap's frame 0
    ASSERT_EQ(f.g.moveon, 1);
    f.pointerUp();
    // Holds the number of the last frame run, counted from S, so the swap's frame 0 is S + 11.
    int back = 11;
    while (f.g.moveon == 1) {
        ASSERT_LT(back, 30);
        f.runFrame();
        ++back;
        EXPECT_EQ(f.g.unitre, 0) << "S + " << back;
        if (back >= 15) {
            EXPECT_EQ(f.g.movecheckall, 1) << "S + " << back;
        }
    }
    EXPECT_EQ(back, 21) << "the undone swap's first unit is back in the swap's frame 10";
    EXPECT_EQ(f.g.p2, 0);
    EXPECT_NE(partner->x, cellX(3)) << "the partner is still on its way back";
    f.runFrame();
    // moveon drops when the first unit is back, a frame before the partner, so the reshuffle
    // starts while the partner still takes its last step.
    EXPECT_EQ(f.g.unitre, 1);
    EXPECT_EQ(partner->second, 0) << "it finishes its move back";
    EXPECT_EQ(partner->x, cellX(3));
    // The cycle counter rises when the dissolve is over, so it serves as the signal that the units
    // have gone.
    f.runUntil([&] { return f.g.loopcheckmove == cycle + 1; }, 60);
    EXPECT_TRUE(f.units().empty()) << "all 49 dissolved, the partner among them";
}

TEST(Reshuffle, AUnitHeldWhenTheWaitEndsIsLetGoButItsMarkerWaitsForTheRelease) {
    GameFixture f;
    deadBoardJudged(f);
    f.runFrames(10);
    f.pointerAtCell(2, 2, true);
    f.runFrame();
    Unit* held = f.unitAt(2, 2);
    ASSERT_EQ(f.g.select, 1);
    // The unit is selected at S + 10, so these five frames lead up to the wait's end with the
    // pointer still down.
    f.runFrames(5);  // S + 11 .. S + 15: the reshuffle starts
    ASSERT_EQ(f.g.unitre, 1);
    EXPECT_EQ(f.g.select, 0);
    EXPECT_EQ(f.g.unit, 0);
    EXPECT_EQ(f.g.playon, 0);
    EXPECT_EQ(f.count(obj_select::objectKind), 1);
    f.pointerAtCell(2, 3, true);  // the drag goes on onto a neighbour
    f.runFrame();
    EXPECT_EQ(f.g.moveon, 0) << "no swap: input is closed";
    EXPECT_EQ(f.g.select, 0);
    f.pointerUp();
    f.runFrame();
    EXPECT_EQ(f.count(obj_select::objectKind), 0);
    // Two frames into the dissolve the unit still exists and the grid still shows its kind in its
    // own cell, so the drag changed nothing.
    EXPECT_EQ(f.g.grid[2][2], held->unitid);
}

TEST(Reshuffle, TheRedealDealsTheSameLevelAgainOverNewTiles) {
    GameFixture f;
    deadBoardJudged(f);
    const std::int64_t target = f.g.target;
    const int tiles = f.count(obj_tile::objectKind);
    f.runUntil([&] { return f.g.unitre == 1; }, 20);
    // Wiped so that the value seen after the re-deal must have been set by it; the old target left
    // in place would pass unnoticed.
    f.g.target = 0;
    f.runUntil([&] { return f.g.gamestart == 1; }, 200);
    EXPECT_EQ(f.g.target, target);
    EXPECT_EQ(f.g.numberunit, 6);
    EXPECT_EQ(f.count(obj_tile::objectKind), tiles + cells) << "the earlier tiles stay";
    EXPECT_EQ(f.units().size(), static_cast<size_t>(cells));
    EXPECT_EQ(f.control()->xx, 60);
    EXPECT_EQ(f.control()->yy, 340);
}

// ---------------------------------------------------------------- level end

struct LevelEndHoldCase {
    const char* name;
    Change hold;
    Change release;
};

void PrintTo(const LevelEndHoldCase& c, std::ostream* os) { *os << c.name; }

class LevelEndWaits : public ::testing::TestWithParam<LevelEndHoldCase> {};

TEST_P(LevelEndWaits, ForAnIdleBoardEvenFarBelowZero) {
    GameFixture f;
    f.startLiveBoard(6, checkerBoard());
    f.g.time = 0;
    GetParam().hold(f);
    // 200 frames hold at least three ticks of 60 frames, which takes the time from 0 to -3 or
    // lower.
    f.runFrames(200);
    EXPECT_FALSE(levelEnded(f));
    EXPECT_LT(f.g.time, -2);
    GetParam().release(f);
    f.runFrame();
    EXPECT_EQ(f.count(obj_stop::objectKind), 1);
}

INSTANTIATE_TEST_SUITE_P(
    LevelEnd, LevelEndWaits,
    ::testing::Values(
        LevelEndHoldCase{"unit_falling", [](GameFixture& f) { f.g.movestep = 1; },
                         [](GameFixture& f) { f.g.movestep = 0; }},
        LevelEndHoldCase{"swap_moving", [](GameFixture& f) { f.g.moveon = 1; },
                         [](GameFixture& f) { f.g.moveon = 0; }},
        LevelEndHoldCase{"refill_pending", [](GameFixture& f) { f.g.cre = 1; },
                         [](GameFixture& f) { f.g.cre = 0; }},
        LevelEndHoldCase{"units_owed", [](GameFixture& f) { f.g.unitcre = 1; },
                         [](GameFixture& f) { f.g.unitcre = 0; }},
        LevelEndHoldCase{"wave_running", [](GameFixture& f) { f.g.destroyon = f.g.destroycount = 1; },
                         [](GameFixture& f) { f.g.destroyon = f.g.destroycount = 0; }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LevelEnd, AnIdleBoardEndsTheLevelInTheStepOfThe99thTick) {
    GameFixture f;
    f.startLiveBoard(6, checkerBoard());
    // 99 ticks of 60 frames make 5940; the wait stops at 5939, where one tick is left, and the
    // next frame brings the last tick and the level's end together.
    f.runUntil([&] { return f.roomFrame() == 99 * 60 - 1; }, 99 * 60);
    EXPECT_EQ(f.g.time, 1);
    EXPECT_FALSE(levelEnded(f));
    f.runFrame();
    EXPECT_EQ(f.g.time, 0);
    EXPECT_EQ(f.count(obj_stop::objectKind), 1);
}

TEST(LevelEnd, TheTimeRunsOutDuringAWaveAndGoesOnBelowZeroUntilTheBoardIsIdle) {
    GameFixture f;
    // A wave with one mark left and the destroyed unit's top cell empty.
    f.startLiveBoard(6, withCells(checkerBoard(), {{0, 3, '.'}}));
    f.g.destroyon = f.g.destroycount = 1;
    f.g.unitcre = 1;
    f.g.time = 1;
    const std::vector<int> expected{0, -1, -2, -3};
    std::vector<int> ticks;
    for (std::uint64_t frame = f.roomFrame() + 1; frame <= 240; ++frame) {
        f.runFrame();
        if (frame % 60 == 0) ticks.push_back(f.g.time);
    }
    EXPECT_EQ(ticks, expected);
    EXPECT_FALSE(levelEnded(f));
    f.g.destroycount = 0;  // the last mark is cleared: the wave ends, the refill follows
    // The first frame ends the wave and schedules the spawn; its alarm of 3 brings the spawn and
    // the refill's end in the fourth, which is why three frames are not enough.
    f.runFrames(3);
    EXPECT_FALSE(levelEnded(f)) << "the refill is pending";
    f.runFrame();
    EXPECT_TRUE(levelEnded(f)) << "the step of the refill end";
    EXPECT_EQ(f.g.time, -3);
}

struct FullBarCase {
    const char* name;
    int levelp;
    int belowTarget;
    bool timeOutFirst;  // the time has run out, on a busy board, before the bar fills
    bool won;
};

void PrintTo(const FullBarCase& c, std::ostream* os) { *os << c.name; }

class FullBar : public ::testing::TestWithParam<FullBarCase> {};

TEST_P(FullBar, PaysOnlyTheTicksLeftWhenItFills) {
    const FullBarCase& c = GetParam();
    GameFixture f;
    f.startLiveBoard(c.levelp, checkerBoard());
    const obj_control* control = f.control();  // the level end deactivates it
    const std::int64_t score = f.g.target - c.belowTarget;
    f.g.score = score;
    if (c.timeOutFirst) {
        f.g.time = 0;
        f.g.unitcre = 1;  // owed units with no empty top cell keep the board busy
        f.g.cre = 1;
    }
    for (int step = 1; step < 500; ++step) f.runFrame();
    EXPECT_EQ(f.g.score, score) << "499 steps do not fill the bar";
    // Read before the frame that fills the bar, since that frame pays for the ticks and sets the
    // time to 0.
    const int ticksLeft = f.g.time;
    f.runFrame();
    // With 90 ticks left at level 15 the bonus is 90 * 50 * 15 = 67500.
    const std::int64_t bonus = c.timeOutFirst ? 0 : static_cast<std::int64_t>(ticksLeft) * 50 * c.levelp;
    EXPECT_EQ(f.g.score, score + bonus);
    EXPECT_EQ(f.g.time, 0);
    EXPECT_FALSE(levelEnded(f));
    // Frees a board that was kept busy; for the others nothing changes. The end comes a frame
    // after the filling even on an idle board.
    f.g.unitcre = f.g.cre = 0;
    f.runFrame();
    ASSERT_TRUE(levelEnded(f));
    EXPECT_EQ(f.g.levelp, c.won ? c.levelp + 1 : c.levelp) << "won levels move on";
    EXPECT_EQ(control->sbar, 0) << "the bar is emptied at the level end";
    EXPECT_EQ(control->fbar, 0);
}

// A full bar is not enough to win: at level 15, ten below, the bonus lifts the score past the
// target, but once the time has run out there is none and the score stays ten short.
INSTANTIATE_TEST_SUITE_P(
    LevelEnd, FullBar,
    ::testing::Values(FullBarCase{"level_15_ten_below_with_ticks_left", 15, 10, false, true},
                      FullBarCase{"level_15_ten_below_after_the_time_ran_out", 15, 10, true, false},
                      FullBarCase{"level_35_twenty_below_with_ticks_left", 35, 20, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LevelEnd, Level14TenBelowTheTargetNeverFillsTheBar) {
    GameFixture f;
    f.startLiveBoard(14, checkerBoard());
    f.g.score = f.g.target - 10;
    // 700 frames exceed the 500 that fill a bar, so the bar has stopped short rather than being
    // still on its way.
    f.runFrames(700);
    EXPECT_EQ(f.g.score, f.g.target - 10);
    EXPECT_LT(f.control()->sbar, 1);
    EXPECT_GT(f.g.time, 0) << "the timer runs on";
}

struct ReshufflePhaseCase {
    const char* name;
    int framesAfterReshuffle;  // when the time runs out
    std::function<bool(const GameFixture&)> inPhase;
};

void PrintTo(const ReshufflePhaseCase& c, std::ostream* os) { *os << c.name; }

class LevelEndInReshuffle : public ::testing::TestWithParam<ReshufflePhaseCase> {};

TEST_P(LevelEndInReshuffle, ComesAtTheNextStep) {
    GameFixture f;
    deadBoardJudged(f);
    f.runUntil([&] { return f.g.unitre == 1; }, 20);
    f.runFrames(GetParam().framesAfterReshuffle);
    ASSERT_EQ(f.g.gamestart, 0);
    ASSERT_TRUE(GetParam().inPhase(f));
    f.g.time = 0;
    f.runFrame();
    EXPECT_EQ(f.count(obj_stop::objectKind), 1);
    f.runFrames(100);
    EXPECT_EQ(f.count(obj_stop::objectKind), 1);
}

// The 49 units dissolve in 30 frames, the re-deal starts one frame later and
// places its first cell 15 frames after that.
INSTANTIATE_TEST_SUITE_P(Reshuffle, LevelEndInReshuffle,
                         ::testing::Values(ReshufflePhaseCase{"while_dissolving", 10,
                                                              [](const GameFixture& f) {
                                                                  return f.g.unitre == 1 && !f.units().empty();
                                                              }},
                                           ReshufflePhaseCase{"before_the_redeal", 35,
                                                              [](const GameFixture& f) {
                                                                  // 35 lies past the start of the re-deal at 31 and
                                                                  // before its first cell at 46.
                                                                  return f.g.unitre == 0 && f.units().empty();
                                                              }},
                                           ReshufflePhaseCase{"during_the_redeal", 60,
                                                              [](const GameFixture& f) {
                                                                  // 60 is 14 frames after the first cell, so some of
                                                                  // the 49 cells are dealt and others not.
                                                                  const size_t dealt = f.units().size();
                                                                  return dealt > 0 && dealt < cells;
                                                              }}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace game::testing
