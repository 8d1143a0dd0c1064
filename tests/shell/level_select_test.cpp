/*
 * Drives the level select with touches and checks the buttons, stars and page picture it shows,
 * and where a touch leads. The tests first put progress into `f.g` or a save file, then enter the
 * room, and read the result from the obj_chooselevel instances and the draws recorded on the
 * canvas. Page changes go through turnPage, or frame by frame where the timing itself is tested.
 * The layout cases share expectPage, which works out every cell from the page's first level.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "shell/obj_chooselevel.hpp"
#include "shell/obj_exit1.hpp"
#include "shell/obj_level.hpp"
#include "shell/obj_level2.hpp"
#include "shell/obj_next.hpp"
#include "shell/obj_turn.hpp"
#include "shell/saved_progress.hpp"
#include "tests/effects/recorded_draws.hpp"
#include "tests/shell/shell_steps.hpp"

namespace game::test {
namespace {

// The page cells: x by column, the button's y by row; each star stands 60 higher.
constexpr double columnX[] = {145, 290, 435, 580};
// Five rows of four columns hold the 20 levels of a page. Cell k, counted from 0, has column k % 4
// and row k / 4.
constexpr double rowY[] = {265, 440, 615, 790, 965};

struct Button {
    int i;
    double x, y;
    bool shown;
    bool operator==(const Button&) const = default;
};

// gtest finds this through the argument's namespace and prints it when a comparison fails, so it
// has to stay beside Button.
std::ostream& operator<<(std::ostream& out, const Button& b) {
    return out << "level " << b.i << " at (" << b.x << ", " << b.y << ")" << (b.shown ? " shown" : "");
}

// Keeps the order of instancesOf. expectPage compares whole vectors, so buttons made in another
// order fail too.
std::vector<Button> buttons(const GameFixture& f) {
    std::vector<Button> found;
    for (engine::Instance* i : instancesOf(f, obj_chooselevel::objectKind))
        found.push_back({static_cast<obj_chooselevel*>(i)->i, i->x, i->y, i->visible});
    return found;
}

// The best score of level d earns star image d mod 3.
std::int64_t bestWithImage(int d) {
    // Level 4 gets 1500 + 500 * 4 = 3500 for image 1, level 5 gets 1500 + 750 * 5 = 5250 for image
    // 2.
    constexpr std::int64_t factor[] = {250, 500, 750};
    return 1500 + factor[d % 3] * d;
}

void enterWithLevel(GameFixture& f, int level) {
    f.g.level = level;
    // Level 0 sets no score; above 40 the scores stop with the last level that has a cell.
    for (int d = 1; d <= std::min(level, 40); ++d) setBestScore(f.g, d, bestWithImage(d));
    enterLevelSelect(f);
}

// Needs a button of this kind in the room, since the result of `first` is dereferenced at once.
void turnPage(GameFixture& f, const engine::ObjectKind& button) {
    tap(f, *f.world.first(button));
    f.runFrames(3);  // the old page goes, the new one comes and makes its buttons
}

// A level inside `levels` but not in `shown` has an invisible button that still takes touches.
struct PageContents {
    std::optional<std::pair<int, int>> levels;  // the first and last level with a button
    std::vector<int> shown;
    int stars;  // stars of the levels from the page's first on
};

struct LayoutCase {
    const char* name;
    int level;
    PageContents first, second;
};

void expectPage(const GameFixture& f, int firstLevel, const PageContents& page, Sprite picture) {
    std::vector<Button> expected;
    if (page.levels) {
        for (int n = page.levels->first; n <= page.levels->second; ++n) {
            // On page two, level 26 gives k = 26 - 21 = 5: column 1, row 1, so its button belongs
            // at (290, 440).
            const int k = n - firstLevel;
            const bool shown = std::find(page.shown.begin(), page.shown.end(), n) != page.shown.end();
            expected.push_back({n, columnX[k % 4], rowY[k / 4], shown});
        }
    }
    EXPECT_EQ(buttons(f), expected);

    const auto pictures = spriteDraws(f.canvas, picture);
    // The sizes are asserted before anything is indexed. A failed ASSERT leaves only this helper;
    // the calling test goes on.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].x, 0);
    EXPECT_EQ(pictures[0].y, 0);
    const auto stars = spriteDraws(f.canvas, spr_starlevel);
    ASSERT_EQ(static_cast<int>(stars.size()), page.stars);
    // The k-th star drawn must belong to the k-th level of the page, which holds as long as no
    // completed level lacks its score.
    for (int k = 0; k < page.stars; ++k) {
        const int d = firstLevel + k;
        EXPECT_EQ(stars[k].image, d % 3) << "level " << d;
        EXPECT_EQ(stars[k].x, columnX[k % 4]) << "level " << d;
        EXPECT_EQ(stars[k].y, rowY[k / 4] - 60) << "level " << d;
    }
}

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, OffersTheLevelsUpToTheNextWithStarsForTheCompleted) {
    const LayoutCase& c = GetParam();
    GameFixture f;
    enterWithLevel(f, c.level);
    ASSERT_TRUE(f.world.exists(obj_level::objectKind));
    expectPage(f, 1, c.first, spr_level);
    turnPage(f, obj_next::objectKind);
    ASSERT_TRUE(f.world.exists(obj_level2::objectKind));
    expectPage(f, 21, c.second, spr_level2);
}

// 19 and 20 lie on both sides of the page border: after 19 the next level takes the last cell of
// page one, after 20 it stands alone on page two. From 40 on there is no further button, so 40
// stays shown although completed, and 45 looks the same.
INSTANTIATE_TEST_SUITE_P(
    LevelSelect, Layout,
    ::testing::Values(LayoutCase{"Level0", 0, {{{1, 1}}, {1}, 0}, {std::nullopt, {}, 0}},
                      LayoutCase{"Level19", 19, {{{1, 20}}, {20}, 19}, {std::nullopt, {}, 0}},
                      LayoutCase{"Level20", 20, {{{1, 20}}, {}, 20}, {{{21, 21}}, {21}, 0}},
                      LayoutCase{"Level39", 39, {{{1, 20}}, {}, 20}, {{{21, 40}}, {40}, 19}},
                      LayoutCase{"Level40", 40, {{{1, 20}}, {}, 20}, {{{21, 40}}, {40}, 20}},
                      LayoutCase{"Level45", 45, {{{1, 20}}, {}, 20}, {{{21, 40}}, {40}, 20}}),
    CaseName());

// A completed level whose best score the file lacks reads 0 and shows no star;
// the stars after it still stand in their own cells.
TEST(LevelSelect, ACompletedLevelWithoutABestScoreHasNoStar) {
    GameFixture f;
    // 1750 is 1500 + 250 * 1 and 3750 is 1500 + 750 * 3, the factors for images 0 and 2.
    writeSaveFile(f, "[0]\nlevel = 3\n[Level]\n1 = 1750\n3 = 3750\n");
    startGame(f);
    enterLevelSelect(f);
    const auto stars = spriteDraws(f.canvas, spr_starlevel);
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(stars[0].x, columnX[0]);
    EXPECT_EQ(stars[0].image, 0);
    EXPECT_EQ(stars[1].x, columnX[2]);
    EXPECT_EQ(stars[1].image, 2);
    for (const auto& star : stars) EXPECT_EQ(star.y, rowY[0] - 60);
}

TEST(LevelSelect, PageButtonsStopAtTheFirstAndLastPage) {
    GameFixture f;
    enterWithLevel(f, 30);
    // Kept to compare identity: a page made anew would have the same kind and look alike.
    const engine::Instance* page = f.world.first(obj_level::objectKind);
    turnPage(f, obj_turn::objectKind);
    EXPECT_EQ(f.g.next, 1);
    EXPECT_EQ(f.world.first(obj_level::objectKind), page) << "the same page stays";
    // The button sounds even when there is no page to turn to.
    EXPECT_EQ(f.world.audio().playbacks(sd_buttomplay), 1);

    turnPage(f, obj_next::objectKind);
    page = f.world.first(obj_level2::objectKind);
    ASSERT_NE(page, nullptr);
    turnPage(f, obj_next::objectKind);
    EXPECT_EQ(f.g.next, 2);
    EXPECT_EQ(f.world.first(obj_level2::objectKind), page);
    // Levels 21 to 30 are completed and 31 is the next one, which makes 11.
    EXPECT_EQ(f.count(obj_chooselevel::objectKind), 11);

    turnPage(f, obj_turn::objectKind);
    EXPECT_EQ(f.g.next, 1);
    EXPECT_EQ(f.count(obj_chooselevel::objectKind), 20);
}

// A page turned away in the very step it would fill itself leaves no buttons behind.
TEST(LevelSelect, NoButtonOfAPageTurnedAwayOutlivesItsStep) {
    GameFixture f;
    // With level 25, page two would have 6 buttons (21 to 26), so the 20 counted at the end can
    // only be page one.
    f.g.level = 25;
    f.world.gotoRoom(f.game.rooms.rm_level);
    f.runFrame();  // the controller makes page 1, which fills itself in its first step
    // A button is stale when its own `next` differs from the page number now in `f.g.next`.
    const auto noStaleButton = [&] {
        for (engine::Instance* i : instancesOf(f, obj_chooselevel::objectKind))
            EXPECT_EQ(static_cast<obj_chooselevel*>(i)->next, f.g.next) << "frame " << f.roomFrame();
    };
    tap(f, *find<obj_next>(f));
    EXPECT_EQ(f.count(obj_chooselevel::objectKind), 0);
    f.runFrame();  // page 2 is made
    tap(f, *find<obj_turn>(f));  // and turned away in its first step
    noStaleButton();
    EXPECT_EQ(f.count(obj_chooselevel::objectKind), 0);
    // Checked after each frame, because a stale button could come and go before the last one.
    for (int n = 0; n < 4; ++n) {
        f.runFrame();
        noStaleButton();
    }
    EXPECT_EQ(f.count(obj_chooselevel::objectKind), 20);
}

TEST(LevelSelect, AButtonThatIsNotShownStartsItsLevel) {
    GameFixture f;
    enterWithLevel(f, 5);
    const auto all = instancesOf(f, obj_chooselevel::objectKind);
    ASSERT_EQ(all.size(), 6u);
    // Index 2 is level 3, completed and therefore not shown; only level 6, the next one, is
    // visible.
    ASSERT_FALSE(all[2]->visible);
    // Values the start of play has to replace: 0 becomes 99 and 777 becomes 0.
    f.g.time = 0;
    f.g.score = 777;
    hold(f, *all[2]);
    EXPECT_EQ(f.world.audio().playbacks(sd_menustage), 1);
    f.runFrame();
    EXPECT_EQ(f.world.room(), &f.game.rooms.rm_play);
    EXPECT_EQ(f.g.levelp, 3);
    EXPECT_EQ(f.g.time, 99);
    EXPECT_EQ(f.g.score, 0);
}

TEST(LevelSelect, ATouchSlidingOntoAButtonStartsItsLevel) {
    GameFixture f;
    enterWithLevel(f, 5);
    // Below the lowest row of buttons, so the touch begins on none of them; the room check after
    // the frame confirms it.
    f.pointerDown(360, 1220);
    f.runFrame();
    ASSERT_EQ(f.world.room(), &f.game.rooms.rm_level);
    // The last button is level 6. Aiming at the middle of its mask keeps the test independent of
    // where the sprite's origin lies.
    const engine::Box box = instancesOf(f, obj_chooselevel::objectKind).back()->maskBox();
    f.pointerMove((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    f.runFrames(2);
    EXPECT_EQ(f.world.room(), &f.game.rooms.rm_play);
    EXPECT_EQ(f.g.levelp, 6);
}

TEST(LevelSelect, EveryEntryOpensOnPageOne) {
    GameFixture f;
    enterWithLevel(f, 25);
    turnPage(f, obj_next::objectKind);
    // The first button of page two is level 21, so the level is chosen while `next` is 2. Reading
    // 1 after the return shows that the entry resets it.
    hold(f, *instancesOf(f, obj_chooselevel::objectKind).front());
    f.runUntil([&] { return f.g.gamestart == 1; }, 200);
    ASSERT_EQ(f.g.levelp, 21);
    f.setBoard(quietBoard());
    f.g.time = 0;
    runUntilOverlay(f);
    tap(f, *f.world.first(obj_exit1::objectKind));
    f.runFrames(6);
    EXPECT_EQ(f.world.room(), &f.game.rooms.rm_level);
    EXPECT_EQ(f.g.next, 1);
    EXPECT_TRUE(f.world.exists(obj_level::objectKind));
    EXPECT_EQ(buttons(f).front().i, 1);
}

}  // namespace
}  // namespace game::test
