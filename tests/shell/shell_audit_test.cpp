// The roads out of a combined screen, the level after 40, and the stars of a save
// file that lacks a best score.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/sprites.hpp"
#include "shell/obj_buttomplay.hpp"
#include "shell/obj_buttompuse.hpp"
#include "shell/obj_exit1.hpp"
#include "shell/obj_restart.hpp"
#include "shell/obj_stop.hpp"
#include "tests/effects/recorded_draws.hpp"
#include "tests/shell/shell_steps.hpp"

namespace game::testing {
namespace {

enum class Way { Resume, NextOrRetry, Back };

engine::Instance* buttonFor(const GameFixture& f, Way way) {
    switch (way) {
        case Way::Back:
            return f.world.first(obj_exit1::objectKind);
        case Way::NextOrRetry:
            if (engine::Instance* retry = f.world.first(obj_restart::objectKind)) return retry;
            [[fallthrough]];
        case Way::Resume:
            for (engine::Instance* i : instancesOf(f, obj_buttomplay::objectKind))
                if (i->y == (way == Way::Resume ? 440 : 610)) return i;
    }
    return nullptr;
}

struct CombinedCase {
    const char* name;
    std::int64_t overTarget;  // the score less the level's target
    Way way;
    bool freshPlayRoom;       // else the level select
    int levelp;               // afterwards, level 4 having been played
    int puase;
};

class CombinedScreen : public ::testing::TestWithParam<CombinedCase> {};

// Paused with the timer run out: the results were judged when it opened, so after
// a won level even the resume button goes on to the next level.
TEST_P(CombinedScreen, EachButtonTakesItsWay) {
    const CombinedCase& c = GetParam();
    constexpr int level = 4;
    GameFixture f;
    playDealt(f, level);
    f.g.score = targetOf(level) + c.overTarget;
    f.g.time = 0;
    tap(f, *find<obj_buttompuse>(f));
    engine::Instance* button = buttonFor(f, c.way);
    ASSERT_NE(button, nullptr);
    tap(f, *button);
    f.runUntil([&] { return !f.world.exists(obj_stop::objectKind); }, 5);
    f.runFrame();

    EXPECT_EQ(f.world.room(), c.freshPlayRoom ? &f.game.rooms.rm_play : &f.game.rooms.rm_level);
    EXPECT_EQ(f.roomFrame(), 0u) << "a room started anew";
    EXPECT_EQ(f.g.levelp, c.levelp);
    EXPECT_EQ(f.g.puase, c.puase);
    EXPECT_EQ(f.g.level, c.overTarget >= 0 ? level : 0) << "saved when the screen opened";
}

INSTANTIATE_TEST_SUITE_P(
    Overlay, CombinedScreen,
    ::testing::Values(CombinedCase{"WonResume", 0, Way::Resume, true, 5, 0},
                      CombinedCase{"WonNextLevel", 0, Way::NextOrRetry, true, 5, 0},
                      CombinedCase{"WonBack", 0, Way::Back, false, 5, 0},
                      CombinedCase{"LostRetry", -1, Way::NextOrRetry, true, 4, 1},
                      CombinedCase{"LostBack", -1, Way::Back, false, 4, 0}),
    CaseName());

// No last level: level 40 won leads on to level 41 under the same rules.
TEST(Overlay, LevelFortyWonLeadsOnToLevelFortyOne) {
    GameFixture f;
    writeSaveFile(f, "[0]\nlevel = 39\n");
    startGame(f);
    endLevel(f, 40, targetOf(40));
    EXPECT_EQ(f.g.levelp, 41);
    EXPECT_EQ(savedNumber(f, "0", "level"), 40);
    tap(f, *find<obj_buttomplay>(f));
    f.runFrame();
    ASSERT_EQ(f.world.room(), &f.game.rooms.rm_play);
    EXPECT_EQ(f.roomFrame(), 0u);
    f.runUntil([&] { return f.g.gamestart == 1; }, 200);
    EXPECT_EQ(f.g.levelp, 41);
    EXPECT_EQ(f.g.target, targetOf(41));
}

// A completed level whose best score the file lacks reads 0 and shows no star;
// the stars after it still stand in their own cells.
TEST(LevelSelect, ACompletedLevelWithoutABestScoreHasNoStar) {
    GameFixture f;
    writeSaveFile(f, "[0]\nlevel = 3\n[Level]\n1 = 1750\n3 = 3750\n");
    startGame(f);
    enterLevelSelect(f);
    const auto stars = spriteDraws(f.canvas, spr_starlevel);
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(stars[0].x, 145);
    EXPECT_EQ(stars[0].image, 0);
    EXPECT_EQ(stars[1].x, 435);
    EXPECT_EQ(stars[1].image, 2);
    for (const auto& star : stars) EXPECT_EQ(star.y, 205);
}

}  // namespace
}  // namespace game::testing
