/*
 * Checks the sprite table that the game draws, times and hit-tests from, without starting a game.
 * Some tests walk the ids from 0 up to size(), so a new sprite is covered as soon as it has an
 * entry; others compare chosen sprites with hand-written lists that must be kept in step with the
 * data. The tests read one table through table() and change nothing, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/sprites.hpp"

namespace game::test {
namespace {

using namespace game;

const engine::SpriteTable& table() { return spriteTable(); }

TEST(SpriteTable, HasOneUniquelyNamedEntryPerSprite) {
    // Stops the test on a mismatch: the loop takes its bound from the table, so a short table
    // would leave the missing sprites unnoticed.
    ASSERT_EQ(table().size(), sprite_count);
    std::set<std::string> names;
    for (int id = 0; id < table().size(); ++id) {
        EXPECT_FALSE(table()[id].name.empty()) << "sprite " << id;
        // insert() reports false for a name already in the set, so a duplicate fails at the later
        // of its two ids.
        EXPECT_TRUE(names.insert(std::string(table()[id].name)).second) << table()[id].name;
        EXPECT_EQ(table().byName(table()[id].name), id);
    }
}

// The game picks a unit's vanish animation by number; blue's and red's are out
// of the kinds' order.
TEST(SpriteTable, VanishNumbersPickTheVanishOfEachKind) {
    const struct {
        int number;
        Sprite vanish;
    } cases[] = {
        {0, spr_green_vanish},  {2, spr_orange_vanish}, {4, spr_yellow_vanish},
        {6, spr_purple_vanish}, {8, spr_red_vanish},    {10, spr_blue_vanish},
        {12, spr_fire_vanish},
    };
    // Counts the entries with a number of 0 or more, because the lookups below would not notice an
    // eighth sprite that had been given one.
    int numbered = 0;
    for (int id = 0; id < table().size(); ++id)
        numbered += table()[id].number >= 0;
    EXPECT_EQ(numbered, int(std::size(cases))) << "only the vanish sprites have numbers";
    for (const auto& c : cases)
        EXPECT_EQ(table().byNumber(c.number), c.vanish) << c.number;
}

TEST(SpriteTable, EverySpriteHasImagesAndAMaskInsideThem) {
    for (int id = 0; id < table().size(); ++id) {
        const engine::SpriteInfo& s = table()[id];
        SCOPED_TRACE(std::string(s.name));
        EXPECT_GE(s.imageCount, 1);
        EXPECT_GT(s.width, 0);
        EXPECT_GT(s.height, 0);
        EXPECT_FALSE(s.mask.empty());
        EXPECT_GE(s.mask.left, 0);
        EXPECT_GE(s.mask.top, 0);
        EXPECT_LE(s.mask.right, s.width);
        EXPECT_LE(s.mask.bottom, s.height);
    }
}

// Animations are timed by their image counts and drawn by number of digit.
TEST(SpriteTable, AnimationsHaveTheImagesTheirTimingNeeds) {
    const struct {
        Sprite sprite;
        int images;
    } cases[] = {
        {spr_green_vanish, 6},  {spr_orange_vanish, 6}, {spr_yellow_vanish, 6},
        {spr_purple_vanish, 6}, {spr_blue_vanish, 6},   {spr_red_vanish, 6},
        {spr_fire_vanish, 6},   {spr_select, 6},        {spr_levelnumber, 10},
        {spr_scorenight, 10},   {spr_scoreday, 10},     {spr_scorebig, 10},
        {spr_bomb, 8},          {spr_restart, 2},       {spr_exit1, 2},
        {spr_play, 2},          {spr_starlevel, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table()[c.sprite].imageCount, c.images) << table()[c.sprite].name;
    EXPECT_GE(table()[thunderbolt_sprite].imageCount, 9);
}

// The areas that touches, collisions and blasts test, in room pixels from the point
// the instance stands on.
TEST(SpriteTable, AreasCoverWhatTheBoardNeeds) {
    const struct {
        Sprite sprite;
        engine::Box area;  // relative to the instance's position
    } cases[] = {
        {spr_unitmask, {-45, -45, 45, 45}},
        {spr_desvline, {-20, 0, 20, 700}},
        {spr_deshline, {0, -20, 700, 20}},
        {spr_bomb9, {-120, -120, 120, 120}},
    };
    for (const auto& c : cases) {
        const engine::SpriteInfo& s = table()[c.sprite];
        SCOPED_TRACE(std::string(s.name));
        // Moves the mask from image pixels to the instance's position: a unit mask must come out
        // as -45 to 45, 90 pixels wide, wherever its origin lies in the image.
        EXPECT_EQ(s.mask.left - s.originX, c.area.left);
        EXPECT_EQ(s.mask.top - s.originY, c.area.top);
        EXPECT_EQ(s.mask.right - s.originX, c.area.right);
        EXPECT_EQ(s.mask.bottom - s.originY, c.area.bottom);
    }
}

}  // namespace

}  // namespace game::test
