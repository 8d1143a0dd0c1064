#include <gtest/gtest.h>

#include <variant>

#include "common/grid.hpp"
#include "common/sprites.hpp"
#include "effects/obj_textup.hpp"
#include "shell/obj_stop.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {
namespace {

int drawsOf(const engine::DrawList& canvas, engine::SpriteId sprite) {
    int n = 0;
    for (const auto& command : canvas.commands())
        if (const auto* d = std::get_if<engine::SpriteDraw>(&command); d && d->sprite == sprite) ++n;
    return n;
}

TEST(Hud, IsDrawnEveryFrameWithTheBarAtSbarAndNotAtAllUnderTheOverlay) {
    GameFixture f;
    f.startPlay(6);
    f.runFrames(60);
    EXPECT_EQ(drawsOf(f.canvas, spr_uibar), 1);
    for (const auto& command : f.canvas.commands()) {
        const auto* d = std::get_if<engine::SpriteDraw>(&command);
        if (d && d->sprite == spr_scorebar) {
            EXPECT_EQ(d->xscale, f.control()->sbar);
        }
    }
    f.game.create<obj_stop>(0, 0);
    f.runFrame();
    EXPECT_EQ(drawsOf(f.canvas, spr_uibar), 0);
    EXPECT_EQ(drawsOf(f.canvas, spr_scorebar), 0);
    EXPECT_EQ(drawsOf(f.canvas, spr_levelnumber), 0);
}

TEST(ScorePopup, IsDrawnFifteenTimesFromTheFrameOfItsUnitsDestruction) {
    GameFixture f;
    f.startLiveBoard(6, withCells(checkerBoard(), {{6, 0, '1'}, {6, 1, '1'}, {6, 2, '1'}}));  // a line that clears itself
    f.runUntil([&] { return f.count(obj_textup::objectKind) > 0; }, 100);
    // The pop-up of 10 stands over the unit at (60, 940); its last digit at x + 20.
    std::vector<double> lastDigitY;
    for (int frame = 0; frame < 17; ++frame) {
        for (const auto& command : f.canvas.commands()) {
            const auto* d = std::get_if<engine::SpriteDraw>(&command);
            if (d && d->sprite == spr_scoreday && d->x == 80 && d->image == 0) lastDigitY.push_back(d->y);
        }
        f.runFrame();
    }
    ASSERT_EQ(lastDigitY.size(), 15u);
    EXPECT_EQ(lastDigitY.front(), 940);
    EXPECT_EQ(lastDigitY.back(), 940 - 2 * 14);  // two digits: 2 px a frame
}


// Where in a frame's draw list the pop-ups stand against the effects.
struct DrawOrder {
    int lastEffect = -1;  // lightning or star
    int firstPopup = -1;
    int popups = 0, effects = 0;
};

DrawOrder drawOrderOf(const engine::DrawList& canvas) {
    DrawOrder order;
    const auto& commands = canvas.commands();
    for (int n = 0; n < static_cast<int>(commands.size()); ++n) {
        const auto* d = std::get_if<engine::SpriteDraw>(&commands[n]);
        const bool bolt = std::holds_alternative<engine::SpritePartDraw>(commands[n]) ||
                          (d && (d->sprite == thunderbolt_sprite || d->sprite == thunderbolt_sprite_002 ||
                                 d->sprite == thunderbolt_sprite_003));
        if (bolt || std::holds_alternative<engine::ParticleDraw>(commands[n])) {
            order.lastEffect = n;
            ++order.effects;
        }
        // The HUD's clock uses the pop-ups' digits too, above the board.
        if (d && d->sprite == spr_scoreday && d->y > boardTop) {
            if (order.firstPopup < 0) order.firstPopup = n;
            ++order.popups;
        }
    }
    return order;
}

// A row blast's lightning runs across the very cells whose units it destroys, and
// their stars burst there: the points must stay readable over both.
TEST(ScorePopup, IsDrawnOverTheLightningAndTheStarsOfARowBlast) {
    GameFixture f;
    f.startLiveBoard(6, withCells(checkerBoard(), {{0, 0, '1'}, {1, 0, '1'}, {2, 0, '1'}}));
    f.unitAt(1, 0)->powerup = 2;  // the middle of the line sets off a row blast along row 1
    f.runUntil([&] { return f.count(obj_textup::objectKind) > 0; }, 100);
    for (int frame = 1; frame <= 5; ++frame) {
        f.runFrame();  // the blasted units of row 1 left their pop-ups in the first of these frames
        const DrawOrder order = drawOrderOf(f.canvas);
        ASSERT_GT(order.popups, 0) << "frame t + " << frame;
        ASSERT_GT(order.effects, 0) << "frame t + " << frame;
        EXPECT_GT(order.firstPopup, order.lastEffect) << "frame t + " << frame;
    }
}

}  // namespace
}  // namespace game::test
