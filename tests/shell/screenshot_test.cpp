/*
 * Checks the life of the picture that is saved when an overlay opens over the play field. It must
 * exist for as long as the overlay waits, and afterwards only quitting leaves it behind. The
 * parameterised test opens an overlay by pausing or by ending a level and leaves it through one
 * button, while the last test replaces the save function to see when the picture is taken.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/services.hpp"
#include "shell/obj_buttomplay.hpp"
#include "shell/obj_buttompuse.hpp"
#include "shell/obj_exit1.hpp"
#include "shell/obj_exit2.hpp"
#include "shell/obj_restart.hpp"
#include "shell/obj_stop.hpp"
#include "tests/shell/shell_steps.hpp"

namespace game::test {
namespace {

struct WayOut {
    const char* name;
    // Has to return with the overlay open, because the picture is looked for at once.
    std::function<void(GameFixture&)> open;
    const engine::ObjectKind* button;
    bool kept;  // whether the picture is still there once the way has been taken
};

class PausePicture : public ::testing::TestWithParam<WayOut> {};

TEST_P(PausePicture, LivesAsLongAsTheOverlay) {
    const WayOut& c = GetParam();
    GameFixture f;
    c.open(f);
    EXPECT_TRUE(f.services.saves.exists(pauseScreenshot));
    f.runFrames(20);
    EXPECT_TRUE(f.services.saves.exists(pauseScreenshot));
    tap(f, *f.world.first(*c.button));
    // Retry and back act three frames after the tap, so a check made right away would come too
    // early.
    f.runFrames(5);
    EXPECT_EQ(f.services.saves.exists(pauseScreenshot), c.kept);
}

void openPause(GameFixture& f) {
    playDealt(f, 2);
    tap(f, *find<obj_buttompuse>(f));
}

INSTANTIATE_TEST_SUITE_P(
    Overlay, PausePicture,
    ::testing::Values(WayOut{"Resume", openPause, &obj_buttomplay::objectKind, false},
                      WayOut{"Quit", openPause, &obj_exit2::objectKind, true},
                      WayOut{"NextLevel", [](GameFixture& f) { endLevel(f, 2, targetOf(2)); },
                             &obj_buttomplay::objectKind, false},
                      WayOut{"Retry", [](GameFixture& f) { endLevel(f, 2, 0); }, &obj_restart::objectKind, false},
                      WayOut{"Back", [](GameFixture& f) { endLevel(f, 2, 0); }, &obj_exit1::objectKind, false}),
    CaseName());

// The picture is taken before anything else of the overlay, over the screen as it stood.
TEST(PausePicture, IsTakenWhenTheOverlayOpens) {
    GameFixture f;
    playDealt(f, 2);
    const engine::Instance* control = f.control();
    int taken = 0;
    // Starts as true so that the final check also fails if no picture is taken at all.
    bool frozenWhenTaken = true;
    // The replacement captures locals by reference, so it may run only within this test.
    f.services.saveScreenshot = [&](const std::string& name) {
        EXPECT_EQ(name, "pause.png");
        ++taken;
        frozenWhenTaken = !control->active();
    };
    tap(f, *find<obj_buttompuse>(f));
    // The further frames would reveal a second picture.
    f.runFrames(10);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(frozenWhenTaken) << "the play field still stood when the picture was taken";
}

}  // namespace
}  // namespace game::test
