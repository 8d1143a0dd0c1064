/*
 * Checks that redrawing only the changed area of a frame leaves the same pixels as drawing the
 * frame whole. Two targets follow the same run of frames, one through changedArea and partial
 * renders, the other through whole renders, and are compared after every frame. Two smaller tests
 * pin down how tight the changed area is.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/sprites.hpp"
#include "engine/sdl/draw_list_renderer.hpp"
#include "engine/sdl/display.hpp"
#include "tests/media/view_target.hpp"
#include "tests/support/busy_cascade.hpp"

namespace engine::test {
namespace {

TEST(PartialRedraw, DrawingOnlyWhatChangedGivesTheWholeFramesPixels) {
    ViewTarget partial, whole;
    const std::vector<engine::DrawList> frames = game::test::busyCascade();
    // The first frame is drawn whole, since each later one is drawn only where it differs from the
    // frame before it.
    partial.drawer.render(frames.front());
    int partialFrames = 0;
    for (std::size_t n = 1; n < frames.size(); ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        const std::optional<engine::Box> area = partial.drawer.changedArea(frames[n - 1], frames[n]);
        // No area means nothing changed: the target keeps its pixels, and they must still match
        // the whole drawing below.
        if (area) partial.drawer.render(frames[n], *area);
        whole.drawer.render(frames[n]);
        const bool all = area && area->left == 0 && area->top == 0 && area->right == engine::viewWidth &&
                         area->bottom == engine::viewHeight;
        partialFrames += area && !all ? 1 : 0;
        // Stops at the first difference, because a wrong pixel stays in the partial target and
        // would fail later frames too.
        ASSERT_EQ(partial.pixelsApartFrom(whole, 0), 0);
    }
    EXPECT_GT(partialFrames, 20) << "the case must draw parts, not whole frames";
}

TEST(PartialRedraw, TheSameFrameChangesNothingAndAMovedDrawChangesWhereItWasAndIs) {
    const ViewTarget t;
    engine::DrawList before, after;
    before.drawSprite(game::spr_red, 0, 100, 100, 1, 1, 0, engine::white, 1);
    before.drawSprite(game::spr_blue, 0, 500, 900, 1, 1, 0, engine::white, 1);
    EXPECT_EQ(t.drawer.changedArea(before, before), std::nullopt);
    after.drawSprite(game::spr_red, 0, 100, 100, 1, 1, 0, engine::white, 1);
    after.drawSprite(game::spr_blue, 0, 520, 900, 1, 1, 0, engine::white, 1);
    const auto area = t.drawer.changedArea(before, after);
    ASSERT_TRUE(area);
    // The moved sprite spans both places: the area must reach below x 455 on the left and beyond
    // 565 on the right, yet stay clear of the red one at 100.
    EXPECT_LT(area->left, 500 - 45);
    EXPECT_GT(area->right, 520 + 45);
    EXPECT_GT(area->left, 150) << "the unchanged draw is left out";
}

TEST(PartialRedraw, ADrawGoneFromTheMiddleChangesOnlyWhereItWas) {
    const ViewTarget t;
    engine::DrawList before, after;
    const auto unit = [](engine::DrawList& list, engine::SpriteId sprite, double x, double y) {
        list.drawSprite(sprite, 0, x, y, 1, 1, 0, engine::white, 1);
    };
    for (engine::DrawList* list : {&before, &after}) unit(*list, game::spr_red, 100, 100);
    // With this draw missing from the second list, the blue one moves up a place. Comparing the
    // lists place by place would count blue as changed and stretch the area down to y 1100.
    unit(before, game::spr_green, 360, 640);
    for (engine::DrawList* list : {&before, &after}) unit(*list, game::spr_blue, 600, 1100);
    const auto area = t.drawer.changedArea(before, after);
    ASSERT_TRUE(area);
    EXPECT_LT(area->left, 360 - 45);
    EXPECT_GT(area->right, 360 + 45);
    EXPECT_GT(area->left, 150) << "the draws before it are left out";
    EXPECT_LT(area->bottom, 1000) << "the draws after it are left out";
}

// The window's way, the hardest for the shortcuts: partial redraws into a
// target texture, frame after frame, so that turned copies are kept and reused,
// against every frame drawn whole and every copy as SDL makes it.
TEST(ShortcutCopies, GiveThePixelsOfSdlsOwnCopiesOnLightningFrames) {
    ViewTarget window(engine::Copying::Shortcuts, ViewTarget::Into::Texture);
    ViewTarget plain(engine::Copying::AsSdlDoes);
    std::vector<engine::DrawList> frames = game::test::columnBlast();
    const std::vector<engine::DrawList> busy = game::test::busyCascade();
    // Takes busy frames 25 to 49, so the cascade must have at least 50. The step from the last
    // blast frame to the first of these is a jump between unrelated pictures, which changedArea
    // has to cover as well.
    frames.insert(frames.end(), busy.begin() + 25, busy.begin() + 50);
    window.render(frames.front());
    int lightning = 0;
    for (std::size_t n = 1; n < frames.size(); ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        const std::optional<engine::Box> area = window.drawer.changedArea(frames[n - 1], frames[n]);
        if (area) window.render(frames[n], *area);
        plain.render(frames[n]);
        lightning += game::test::lightningDraws(frames[n]) > 0 ? 1 : 0;
        ASSERT_EQ(window.pixelsApartFrom(plain, 0), 0);
    }
    // Guards the test itself: without enough frames of lightning, the shortcuts would hardly be
    // tried.
    EXPECT_GT(lightning, 30);
}

}  // namespace
}  // namespace engine::test
