#include <gtest/gtest.h>

#include <string>

#include "common/grid.hpp"
#include "common/sprites.hpp"

namespace game::test {
namespace {

using namespace game;

// A sprite's touch area with its origin on (x, y), in room pixels.
struct Placed {
    Sprite sprite;
    double x, y;

    engine::Box area() const {
        const engine::SpriteInfo& s = spriteTable()[sprite];
        return {x - s.originX + s.mask.left, y - s.originY + s.mask.top,
                x - s.originX + s.mask.right, y - s.originY + s.mask.bottom};
    }
    std::string describe() const {
        return std::string(spriteTable()[sprite].name) + " at (" + std::to_string(int(x)) + ", " +
               std::to_string(int(y)) + ")";
    }
};

bool overlap(const engine::Box& a, const engine::Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The pause screen shows resume and quit, the results screen next level or retry
// and the levels button; when a level ends while the pause flag is still up, all of
// them show at once, so a touch must never land on two of them.
TEST(ScreenLayout, OverlayButtonsNeverOverlap) {
    const Placed buttons[] = {
        {spr_buttomplay, 360, 440}, {spr_buttomplay, 360, 610}, {spr_restart, 360, 610},
        {spr_exit2, 360, 640},      {spr_exit1, 616, 180},
    };
    for (size_t i = 0; i < std::size(buttons); ++i)
        for (size_t j = i + 1; j < std::size(buttons); ++j) {
            const Placed &a = buttons[i], &b = buttons[j];
            if (a.x == b.x && a.y == b.y) continue;  // next level and retry take turns there
            EXPECT_FALSE(overlap(a.area(), b.area())) << a.describe() << " and " << b.describe();
        }
}

// The button has stood in either top corner of the play room.
TEST(ScreenLayout, PauseButtonStaysOffTheBoard) {
    const engine::Box board{boardLeft, boardTop, boardLeft + 100 * boardSize,
                            boardTop + 100 * boardSize};
    for (const Placed& pause : {Placed{spr_buttompuse, 70, 62}, Placed{spr_buttompuse, 650, 70}})
        EXPECT_FALSE(overlap(pause.area(), board)) << pause.describe();
}

// The HUD lays the level's two digits and the time's two digits side by side.
TEST(ScreenLayout, NeighbouringDigitsFitTheirPitch) {
    const struct {
        Sprite digits;
        double pitch, scale;
    } cases[] = {
        {spr_levelnumber, 40, 1},
        {spr_scorenight, 40, 1},
        {spr_scoreday, 30, 0.8},
        {spr_scorebig, 65, 0.8},
    };
    for (const auto& c : cases)
        EXPECT_LE(spriteTable()[c.digits].width * c.scale, c.pitch + 1)
            << spriteTable()[c.digits].name;
}

}  // namespace

}  // namespace game::test
