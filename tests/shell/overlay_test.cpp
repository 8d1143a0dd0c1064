#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "board/obj_control.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "shell/obj_buttomplay.hpp"
#include "shell/obj_buttompuse.hpp"
#include "shell/obj_exit1.hpp"
#include "shell/obj_exit2.hpp"
#include "shell/obj_restart.hpp"
#include "shell/obj_scoreboard.hpp"
#include "shell/obj_stop.hpp"
#include "tests/effects/recorded_draws.hpp"
#include "tests/shell/shell_steps.hpp"

namespace game::test {
namespace {

struct Item {
    std::string_view kind;
    double x, y;
    bool operator==(const Item&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Item& item) {
    return out << item.kind << " (" << item.x << ", " << item.y << ")";
}

bool isOverlayItem(const engine::Instance& i) {
    for (const engine::ObjectKind* kind : {&obj_buttomplay::objectKind, &obj_exit2::objectKind,
                                           &obj_restart::objectKind, &obj_scoreboard::objectKind,
                                           &obj_exit1::objectKind})
        if (i.is(*kind)) return true;
    return false;
}

// The overlay's buttons and board, in the order they were made.
std::vector<Item> overlayItems(const GameFixture& f) {
    std::vector<Item> items;
    f.world.forEachInstance([&](engine::Instance& i) {
        if (isOverlayItem(i)) items.push_back({i.kind().name, i.x, i.y});
    });
    return items;
}

int activeOthers(const GameFixture& f) {
    int active = 0;
    f.world.forEachInstance([&](engine::Instance& i) {
        if (i.active() && !i.is(obj_stop::objectKind) && !isOverlayItem(i)) ++active;
    });
    return active;
}

void pressPause(GameFixture& f) { tap(f, *find<obj_buttompuse>(f)); }

// Every opening of the overlay shows the first service's interstitial, and nothing else does.
int overlaysOpened(const GameFixture& f) {
    int opened = 0;
    for (const engine::AdCall& call : f.services.adLog.calls())
        if (call.service == engine::AdService::First && call.operation == engine::AdOperation::ShowInterstitial)
            ++opened;
    return opened;
}

const Item resumeButton{"obj_buttomplay", 360, 440}, quitButton{"obj_exit2", 360, 640},
    nextButton{"obj_buttomplay", 360, 610}, retryButton{"obj_restart", 360, 610},
    resultsBoard{"obj_scoreboard", 360, 640}, backButton{"obj_exit1", 616, 180};

struct OverlayCase {
    const char* name;
    bool pause;               // opened by the pause button, else by the level end
    int time;
    std::int64_t overTarget;  // the score less the level's target
    std::vector<Item> items;
    bool won;
};

class Overlay : public ::testing::TestWithParam<OverlayCase> {};

TEST_P(Overlay, ShowsItsScreenAndFreezesTheRest) {
    const OverlayCase& c = GetParam();
    constexpr int level = 4;
    GameFixture f;
    playDealt(f, level);
    f.g.score = targetOf(level) + c.overTarget;
    f.g.time = c.time;
    if (c.pause) pressPause(f);
    else runUntilOverlay(f);

    ASSERT_EQ(f.count(obj_stop::objectKind), 1);
    EXPECT_EQ(overlayItems(f), c.items);
    EXPECT_EQ(activeOthers(f), 0);
    EXPECT_EQ(f.g.levelp, c.won ? level + 1 : level);
    EXPECT_EQ(f.world.audio().playbacks(sd_levelcomplete), c.won ? 1 : 0);
    EXPECT_EQ(f.g.level, c.won ? level : 0);

    f.runFrame();
    const auto draws = spriteDraws(f.canvas);
    ASSERT_GE(draws.size(), 2u);
    EXPECT_EQ(draws[1].sprite, background1) << "the backdrop right after the room's background";
    for (Sprite frozen : {spr_tile, spr_uibar, spr_buttompuse, spr_green, spr_purple})
        EXPECT_TRUE(spriteDraws(f.canvas, frozen).empty()) << "frozen sprite " << frozen << " drawn";
    EXPECT_EQ(spriteDraws(f.canvas, spr_scoreboard).size(), c.pause && c.time > 0 ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    PauseAndResults, Overlay,
    ::testing::Values(
        OverlayCase{"Pause", true, 50, -1, {resumeButton, quitButton}, false},
        OverlayCase{"PauseWithTheTargetReached", true, 50, 500, {resumeButton, quitButton}, false},
        OverlayCase{"WonAtExactlyTheTarget", false, 0, 0, {nextButton, resultsBoard, backButton}, true},
        OverlayCase{"WonWithTimeBelowZero", false, -3, 100, {nextButton, resultsBoard, backButton}, true},
        OverlayCase{"Lost", false, 0, -1, {retryButton, resultsBoard, backButton}, false},
        OverlayCase{"CombinedWon", true, 0, 0,
                    {resumeButton, quitButton, nextButton, resultsBoard, backButton}, true},
        OverlayCase{"CombinedLost", true, 0, -1,
                    {resumeButton, quitButton, retryButton, resultsBoard, backButton}, false}),
    CaseName());

struct NextLevelCase {
    const char* name;
    int savedLevel;  // the highest completed level in the save file at start-up
    int levelp;
    std::int64_t overTarget;
};

class NextLevel : public ::testing::TestWithParam<NextLevelCase> {};

// There is no last level: after level 40 comes level 41 under the same rules.
TEST_P(NextLevel, RestartsThePlayRoomWithTheLevelAfterTheWonOne) {
    const NextLevelCase& c = GetParam();
    GameFixture f;
    writeSaveFile(f, "[0]\nlevel = " + std::to_string(c.savedLevel) + "\n");
    startGame(f);
    endLevel(f, c.levelp, targetOf(c.levelp) + c.overTarget);
    EXPECT_EQ(f.g.levelp, c.levelp + 1);
    EXPECT_EQ(savedNumber(f, "0", "level"), c.levelp);
    tap(f, *find<obj_buttomplay>(f));
    EXPECT_FALSE(f.world.exists(obj_stop::objectKind));
    f.runFrame();
    ASSERT_EQ(f.world.room(), &f.game.rooms.rm_play);
    EXPECT_EQ(f.roomFrame(), 0u) << "a fresh play room";
    EXPECT_EQ(f.g.levelp, c.levelp + 1);
    EXPECT_EQ(f.g.time, 99);
    EXPECT_EQ(f.g.score, 0);
    EXPECT_EQ(f.g.puase, 0);
    f.runUntil([&] { return f.g.gamestart == 1; }, 200);
    EXPECT_EQ(f.g.levelp, c.levelp + 1);
    EXPECT_EQ(f.g.target, targetOf(c.levelp + 1));
}

INSTANTIATE_TEST_SUITE_P(Overlay, NextLevel,
                         ::testing::Values(NextLevelCase{"AfterLevelFour", 3, 4, 10},
                                           NextLevelCase{"AfterLevelForty", 39, 40, 0}),
                         CaseName());

TEST(Overlay, ResumeGoesOnWithTheSameLevel) {
    GameFixture f;
    playDealt(f, 4);
    f.runFrames(30);
    const int time = f.g.time;
    const obj_control* control = f.control();
    pressPause(f);
    f.runFrames(200);
    EXPECT_EQ(f.g.time, time) << "the level timer stands still";
    tap(f, *find<obj_buttomplay>(f));
    EXPECT_FALSE(f.world.exists(obj_stop::objectKind));
    f.runFrame();
    EXPECT_EQ(f.control(), control) << "the same room goes on";
    EXPECT_EQ(f.g.levelp, 4);
    EXPECT_EQ(f.g.puase, 0);
    EXPECT_EQ(overlayItems(f), std::vector<Item>{}) << "the quit button has ended itself";
}

// The way back after a won level must not let the old controller end the level
// a second time: that overlay would save a level never played.
TEST(Overlay, BackAfterAWinSavesTheLevelOnce) {
    GameFixture f;
    writeSaveFile(f, "[0]\nlevel = 3\n");
    startGame(f);
    endLevel(f, 4, targetOf(4));
    ASSERT_EQ(overlaysOpened(f), 1);
    tap(f, *find<obj_exit1>(f));
    f.runFrames(10);

    EXPECT_EQ(f.world.room(), &f.game.rooms.rm_level);
    EXPECT_EQ(overlaysOpened(f), 1);
    EXPECT_EQ(f.g.level, 4);
    EXPECT_EQ(f.g.levelp, 5);
    EXPECT_EQ(savedNumber(f, "0", "level"), 4);
    EXPECT_EQ(savedNumber(f, "Level", "4"), targetOf(4));
    EXPECT_EQ(savedNumber(f, "Level", "5"), std::nullopt);
}

TEST(Overlay, RetryPlaysTheSameLevelAgain) {
    GameFixture f;
    endLevel(f, 4, targetOf(4) - 1);
    tap(f, *find<obj_restart>(f));
    f.runFrames(4);
    EXPECT_EQ(f.roomFrame(), 0u) << "a fresh play room";
    EXPECT_EQ(f.g.levelp, 4);
    EXPECT_EQ(f.g.time, 99);
    EXPECT_EQ(f.g.score, 0);
    EXPECT_EQ(f.g.level, 0);
}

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
                if (i->y == (way == Way::Resume ? resumeButton.y : nextButton.y)) return i;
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
    pressPause(f);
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

// A combined screen below the target: the resume lets the busy board finish, then
// the level end opens a results screen of its own, judged on the score by then.
TEST(Overlay, ResumingACombinedScreenEndsTheLevelAgain) {
    GameFixture f;
    playDealt(f, 4);
    f.g.time = 0;
    f.g.score = targetOf(4) - 1;
    pressPause(f);
    f.g.score = targetOf(4);  // as if the board's last wave had scored
    tap(f, *find<obj_buttomplay>(f));
    f.runFrame();  // the controller's step, cut off by the pause, ends the level now
    ASSERT_EQ(f.count(obj_stop::objectKind), 1);
    EXPECT_EQ(overlayItems(f), (std::vector<Item>{nextButton, resultsBoard, backButton}));
    EXPECT_EQ(f.g.levelp, 5);
}

// The retry leaves `puase` as it was, so a retry from a combined screen ends in one again.
TEST(Overlay, ARetryFromACombinedScreenEndsInACombinedScreen) {
    GameFixture f;
    playDealt(f, 4);
    f.g.time = 0;
    f.g.score = 0;
    pressPause(f);
    tap(f, *find<obj_restart>(f));
    f.runFrames(4);
    EXPECT_EQ(f.g.puase, 1);
    f.runUntil([&] { return f.g.gamestart == 1; }, 200);
    f.setBoard(quietBoard());
    f.g.time = 0;
    runUntilOverlay(f);
    EXPECT_EQ(overlayItems(f), (std::vector<Item>{resumeButton, quitButton, retryButton, resultsBoard, backButton}));
}

TEST(Overlay, TouchesOnTheFrozenPlayFieldDoNothing) {
    GameFixture f;
    playDealt(f, 4);
    pressPause(f);
    tapAt(f, 70, 62);  // where the pause button stands
    f.pointerAtCell(3, 3, true);
    f.runFrames(3);
    f.pointerUp();
    f.runFrame();
    EXPECT_EQ(f.count(obj_stop::objectKind), 1);
    EXPECT_EQ(overlaysOpened(f), 1);
    EXPECT_EQ(f.g.select, 0);
}

}  // namespace
}  // namespace game::test
