// A touch selecting a unit, and the drag that picks its partner for a swap.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "board/obj_select.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/drag_steps.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {
namespace {

// Selecting writes firstSelected over the unit's kind in the grid. The release must put the kind
// back from unitid, or the cell would no longer match its unit.
TEST(Selection, ATapSelectsAndTheReleaseRestores) {
    GameFixture f;
    liveBoard(f, checkerBoard());
    Unit* u = f.unitAt(3, 3);
    f.pointerAtCell(3, 3, true);
    f.runFrame();
    EXPECT_EQ(f.g.select, 1);
    EXPECT_EQ(u->firt, 1);
    EXPECT_EQ(f.g.grid[3][3], firstSelected);
    EXPECT_EQ(f.count(obj_select::objectKind), 1);
    EXPECT_EQ(f.world.audio().playbacks(sd_click), 1);
    f.pointerUp();
    f.runFrame();
    EXPECT_EQ(f.g.select, 0);
    EXPECT_EQ(f.g.unit, 0);
    EXPECT_EQ(u->firt, 0);
    EXPECT_EQ(f.g.grid[3][3], u->unitid);
    EXPECT_EQ(f.count(obj_select::objectKind), 0);
}

// set changes at most one thing on a live board, and selects tells whether the touch should still
// get through.
struct HeldCase {
    const char* name;
    std::function<void(GameFixture&, Unit&)> set;
    bool selects;
    friend void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }
};

class HeldGuard : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldGuard, ATouchSelectsOnlyWhenEveryTermHolds) {
    GameFixture f;
    liveBoard(f, checkerBoard());
    Unit& u = *f.unitAt(3, 3);
    GetParam().set(f, u);
    f.pointerAtCell(3, 3, true);
    f.runFrame();
    EXPECT_EQ(f.g.select, GetParam().selects ? 1 : 0);
    // A refused touch must leave the cell's kind alone, not just the select flag.
    EXPECT_EQ(f.g.grid[3][3], GetParam().selects ? firstSelected : u.unitid);
}

// all_hold shows that the setup itself lets a touch through; without it the other cases could pass
// for the wrong reason. Each of those changes one thing, so a failure names the term, and a new
// term in the guard needs its own case.
INSTANTIATE_TEST_SUITE_P(
    Terms, HeldGuard,
    ::testing::Values(
        HeldCase{"all_hold", [](GameFixture&, Unit&) {}, true},
        HeldCase{"falling_itself", [](GameFixture&, Unit& u) { u.movestep = 1; }, false},
        HeldCase{"second_selected", [](GameFixture&, Unit& u) { u.move = 1; }, false},
        HeldCase{"swap_moving", [](GameFixture& f, Unit&) { f.g.moveon = 1; }, false},
        HeldCase{"destroy_wave", [](GameFixture& f, Unit&) { f.g.destroyon = 1; }, false},
        HeldCase{"a_unit_falling", [](GameFixture& f, Unit&) { f.g.movestep = 1; }, false},
        HeldCase{"first_arrived", [](GameFixture& f, Unit&) { f.g.p1 = 1; }, false},
        HeldCase{"second_arrived", [](GameFixture& f, Unit&) { f.g.p2 = 1; }, false},
        HeldCase{"refill_pending", [](GameFixture& f, Unit&) { f.g.cre = 1; }, false},
        HeldCase{"input_closed", [](GameFixture& f, Unit&) { f.g.playon = 0; }, false},
        HeldCase{"not_scanned", [](GameFixture&, Unit& u) { u.checkok = 0; }, false},
        HeldCase{"vanishing", [](GameFixture&, Unit& u) { u.setImageSpeed(u.ims); }, false},
        HeldCase{"already_first", [](GameFixture&, Unit& u) { u.firt = 1; }, false},
        HeldCase{"already_second", [](GameFixture&, Unit& u) { u.second = 1; }, false},
        HeldCase{"marker_left", [](GameFixture& f, Unit&) { f.game.create<obj_select>(0, 0); }, false}),
    CaseName());

TEST(Selection, ATouchHeldThroughTheDealSelectsOnceTheUnitHasScanned) {
    GameFixture f;  // its deal has no ready-made line, so no wave closes input
    f.startPlay(6);
    f.pointerAtCell(3, 3, true);
    // Covers frames 1 to 51. Input opens within them, yet the held touch must not select before
    // the unit's own scan, so frame 52 is the first that may.
    for (int frame = 1; frame < 52; ++frame) {
        f.runFrame();
        ASSERT_EQ(f.g.select, 0) << "frame " << frame;
    }
    ASSERT_EQ(f.g.destroyon, 0);
    EXPECT_EQ(f.g.playon, 1) << "input opened in the step of the deal's end";
    // The pointer has been down since before the first frame; the selection needs no new press.
    f.runFrame();
    ASSERT_EQ(f.roomFrame(), 52u);
    EXPECT_EQ(f.g.select, 1);
    EXPECT_EQ(f.unitAt(3, 3)->firt, 1);
    EXPECT_EQ(f.world.audio().playbacks(sd_click), 1);
}

TEST(Selection, AFirstSelectionWithdrawsAPendingClear) {
    GameFixture f;
    liveBoard(f, checkerBoard());
    // Sets the pending clear by hand. The frame that selects must also reset it, and the cell must
    // still read firstSelected afterwards.
    f.g.newselect = 1;
    f.pointerAtCell(3, 3, true);
    f.runFrame();
    EXPECT_EQ(f.g.newselect, 0);
    EXPECT_EQ(f.g.select, 1);
    EXPECT_EQ(f.g.unit, 1);
    EXPECT_EQ(f.g.grid[3][3], firstSelected);
}

TEST(Selection, TapReleaseTapOnTheNeighbourSelectsTheNeighbourAnew) {
    GameFixture f;
    liveBoard(f, checkerBoard());
    Unit* first = f.unitAt(3, 3);
    Unit* neighbour = f.unitAt(3, 4);
    f.pointerAtCell(3, 3, true);
    f.runFrame();
    // The release matters: moving to (3, 4) with the pointer still down would be a drag and make
    // the neighbour the swap partner, as at the end of the NoPartner test.
    f.pointerUp();
    f.runFrame();
    f.pointerAtCell(3, 4, true);
    f.runFrame();
    EXPECT_EQ(f.g.moveon, 0);
    EXPECT_EQ(first->firt, 0);
    EXPECT_EQ(neighbour->firt, 1);
    EXPECT_EQ(f.g.grid[3][3], first->unitid);
    EXPECT_EQ(f.g.grid[3][4], firstSelected);
    // Only the neighbour's marker is left; the first one went with the release.
    EXPECT_EQ(f.count(obj_select::objectKind), 1);
    EXPECT_EQ(f.world.audio().playbacks(sd_click), 2);
}

// A drag from (3, 3) over cells that give no partner, a frame each, and then
// onto its right-hand neighbour (3, 4).
struct NoPartnerCase {
    const char* name;
    std::function<void(Unit& neighbour)> set;
    // Cells the pointer passes, row first. None may be a direct neighbour that has already
    // scanned, since that would start the swap inside the loop.
    std::vector<std::pair<int, int>> passed;
    friend void PrintTo(const NoPartnerCase& c, std::ostream* out) { *out << c.name; }
};

class NoPartner : public ::testing::TestWithParam<NoPartnerCase> {};

TEST_P(NoPartner, TheFirstStaysSelectedAloneUntilTheDragReachesAScannedNeighbour) {
    const NoPartnerCase& c = GetParam();
    GameFixture f;
    liveBoard(f, checkerBoard());
    Unit* neighbour = f.unitAt(3, 4);
    c.set(*neighbour);
    f.pointerAtCell(3, 3, true);
    f.runFrame();
    ASSERT_EQ(f.g.select, 1);
    for (auto [r, col] : c.passed) {
        f.pointerAtCell(r, col, true);
        f.runFrame();
        EXPECT_EQ(f.g.moveon, 0) << r << "," << col;
        EXPECT_EQ(f.g.unit, 1);
        EXPECT_EQ(f.g.grid[3][3], firstSelected);
        EXPECT_EQ(f.g.grid[3][4], neighbour->unitid);
        EXPECT_EQ(f.count(obj_select::objectKind), 1);
        EXPECT_EQ(f.count(obj_select2::objectKind), 0);
    }
    // The last step shows that the drag is still alive: passing over cells that give no partner
    // has not ended it.
    f.pointerAtCell(3, 4, true);
    f.runFrame();  // a scan due in this frame runs before its touch
    EXPECT_EQ(neighbour->checkok, 1);
    EXPECT_EQ(f.g.moveon, 1);
    EXPECT_EQ(neighbour->second, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, NoPartner,
    ::testing::Values(NoPartnerCase{"diagonals_and_cells_two_away", [](Unit&) {}, {{4, 4}, {2, 2}, {3, 5}, {5, 3}}},
                      // Its scan comes in the fourth frame from now; sliding back changes nothing.
                      NoPartnerCase{"a_neighbour_not_yet_scanned",
                                    [](Unit& u) {
                                        u.checkok = 0;
                                        // The four frames are the touch on (3, 3), the pass over
                                        // (3, 4), the slide back and the final step onto (3, 4),
                                        // so the scan falls due in the last one. The alarm and the
                                        // length of passed must change together.
                                        u.setAlarm(1, 4);
                                    },
                                    {{3, 4}, {3, 3}}}),
    CaseName());

}  // namespace
}  // namespace game::test
