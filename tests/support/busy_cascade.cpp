/*
 * Plays two scripted boards on a GameFixture and records what each frame draws, and counts the
 * lightning sprites in one such frame. Both recordings use a fixed seed and replace the dealt
 * board before the first frame is kept.
 */
#include "tests/support/busy_cascade.hpp"

#include <variant>

#include "board/unit.hpp"
#include "common/powerups.hpp"
#include "common/sprites.hpp"
#include "tests/support/boards.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {

std::vector<engine::DrawList> busyCascade() {
    GameFixture f(11);
    f.startPlay(6);
    f.runFrames(49);
    f.setBoard({"1112223", "3334441", "5551112", "2223334", "4445551", "1112223", "3334445"});
    // The remainder spreads the power-ups over the values 1 to 5.
    for (Unit* u : f.units()) u->powerup = 1 + static_cast<int>(u->uh % 5);
    std::vector<engine::DrawList> frames;
    for (int n = 0; n < 90; ++n) {
        f.runFrame();
        // canvas refers to the runner's own list, which the next frame redraws, so a copy is kept.
        frames.push_back(f.canvas);
    }
    return frames;
}

std::vector<engine::DrawList> columnBlast() {
    GameFixture f(7);
    // Row 3 becomes "4511154"; the checker has no other 1, so this is the one line at the start.
    f.startLiveBoard(1, withCells(checkerBoard(), {{3, 2, '1'}, {3, 3, '1'}, {3, 4, '1'}}));
    f.unitAt(3, 3)->powerup = powerColumn;
    std::vector<engine::DrawList> frames;
    for (int n = 0; n < 60; ++n) {
        f.runFrame();
        frames.push_back(f.canvas);
    }
    return frames;
}

int lightningDraws(const engine::DrawList& frame) {
    int draws = 0;
    for (const engine::DrawCommand& command : frame.commands()) {
        // Draw commands without a sprite member yield noSprite, since std::visit needs the same
        // return type from each alternative.
        const engine::SpriteId sprite = std::visit(
            [](const auto& draw) {
                if constexpr (requires { draw.sprite; }) return draw.sprite;
                else return engine::noSprite;
            },
            command);
        draws += sprite == thunderbolt_sprite || sprite == thunderbolt_sprite_002 ||
                         sprite == thunderbolt_sprite_003
                     ? 1
                     : 0;
    }
    return draws;
}

}  // namespace game::test
