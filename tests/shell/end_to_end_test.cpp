// The whole game with real pointer input: the start screen, the level select, a
// level won by the test player, the results, the next level, the way back, and a
// second run of the game over the same save folder.
#include <gtest/gtest.h>

#include <variant>

#include "common/sprites.hpp"
#include "shell/obj_buttomplay.hpp"
#include "shell/obj_chooselevel.hpp"
#include "shell/obj_exit1.hpp"
#include "shell/obj_stop.hpp"
#include "tests/shell/shell_steps.hpp"
#include "tests/support/test_player.hpp"

namespace game::test {
namespace {

obj_chooselevel* levelButton(const GameFixture& f, int level) {
    for (engine::Instance* i : instancesOf(f, obj_chooselevel::objectKind))
        if (static_cast<obj_chooselevel*>(i)->i == level) return static_cast<obj_chooselevel*>(i);
    return nullptr;
}

void playToTheEnd(GameFixture& f, TestPlayer& player) {
    for (int frame = 0; frame < 99 * 60 + 1800 && !f.world.exists(obj_stop::objectKind); ++frame) {
        f.setPointer(player.next(f));
        f.runFrame();
    }
    f.pointerUp();
    ASSERT_TRUE(f.world.exists(obj_stop::objectKind)) << "the level never ended";
}

void leaveTheStartScreen(GameFixture& f) {
    startGame(f);
    tapAt(f, 200, 300);  // anywhere on the screen
    f.runFrames(12);
    ASSERT_EQ(f.world.room(), &f.game.rooms.rm_level);
}

bool starDrawnAt(const GameFixture& f, double x, double y) {
    for (const auto& command : f.canvas.commands()) {
        const auto* d = std::get_if<engine::SpriteDraw>(&command);
        if (d && d->sprite == spr_starlevel && d->x == x && d->y == y) return true;
    }
    return false;
}

TEST(EndToEnd, AWonLevelIsOfferedOnWithItsStarsAndKeptForTheNextRun) {
    GameFixture f(21);
    leaveTheStartScreen(f);
    ASSERT_NE(levelButton(f, 1), nullptr);
    EXPECT_EQ(levelButton(f, 2), nullptr) << "nothing completed yet";
    hold(f, *levelButton(f, 1));
    f.runFrame();
    ASSERT_EQ(f.world.room(), &f.game.rooms.rm_play);
    ASSERT_EQ(f.g.levelp, 1);

    TestPlayer player(4);
    playToTheEnd(f, player);
    ASSERT_GE(f.g.score, targetOf(1)) << "the test player lost level 1 with this seed";
    const std::int64_t won = f.g.score;
    EXPECT_EQ(f.g.levelp, 2);
    EXPECT_EQ(savedNumber(f, "0", "level"), 1.0);
    EXPECT_EQ(savedNumber(f, "Level", "1"), static_cast<double>(won));

    tap(f, *find<obj_buttomplay>(f));  // the next level
    f.runFrame();
    ASSERT_EQ(f.world.room(), &f.game.rooms.rm_play);
    EXPECT_EQ(f.g.levelp, 2);
    EXPECT_EQ(f.g.score, 0);
    playToTheEnd(f, player);

    tap(f, *find<obj_exit1>(f));  // back to the level select, 3 frames after the press
    f.runFrames(6);
    ASSERT_EQ(f.world.room(), &f.game.rooms.rm_level);
    ASSERT_NE(levelButton(f, 1), nullptr);
    ASSERT_NE(levelButton(f, 2), nullptr);
    EXPECT_TRUE(starDrawnAt(f, 145, 205)) << "level 1's star, above its button";

    const int level = f.g.level;
    GameFixture second(22, f.saveFolder);
    leaveTheStartScreen(second);
    EXPECT_EQ(second.g.level, level);
    EXPECT_EQ(second.g.keepscore.at(1), won);
    EXPECT_NE(levelButton(second, level + 1), nullptr);
    EXPECT_TRUE(starDrawnAt(second, 145, 205));
}

}  // namespace
}  // namespace game::test
