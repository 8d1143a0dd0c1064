/*
 * Measures in frames how long the start screen and the overlay's retry and back buttons wait
 * between a touch and its effect. Both tests step one frame at a time, touch in the listed frames,
 * add up the sounds heard and check that the pressed picture stays. A further touch during the
 * wait starts the delay again, so the expected frame follows from the last touch that came in
 * time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/sounds.hpp"
#include "shell/obj_exit1.hpp"
#include "shell/obj_play.hpp"
#include "shell/obj_restart.hpp"
#include "shell/obj_stop.hpp"
#include "tests/shell/shell_steps.hpp"

namespace game::test {
namespace {

// Covers only the frame run last, so callers have to add up the count after every frame.
int playsThisFrame(GameFixture& f, Sound sound) {
    const auto& events = f.world.audio().eventsThisFrame();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const engine::SoundEvent& e) {
        return e.action == engine::SoundAction::Play && e.sound == sound;
    }));
}

bool among(const std::vector<int>& frames, int frame) {
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

struct StartCase {
    const char* name;
    std::vector<int> touches;  // frames of the start room
    // Nine frames after the last touch in time: touches in frames 1 and 5 give 14.
    int leaves;                // the frame whose alarm leaves for the level select
    int heard;                 // touches that played sd_play: the room change ends its frame at once
};

class StartScreen : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartScreen, LeavesNineFramesAfterTheLastTouchAnywhere) {
    const StartCase& c = GetParam();
    GameFixture f;
    startGame(f);
    int sounds = 0;
    for (int frame = 1; frame <= c.leaves; ++frame) {
        // Fails if the screen leaves too early; the check after the loop fails if it leaves too
        // late.
        ASSERT_TRUE(f.world.exists(obj_play::objectKind)) << "frame " << frame;
        if (among(c.touches, frame)) tapAt(f, 20, 1260);  // far from the control
        else f.runFrame();
        sounds += playsThisFrame(f, sd_play);
        // In the last frame the control is already gone, and find would return null.
        if (frame < c.leaves) {
            EXPECT_EQ(find<obj_play>(f)->image(), 1) << "frame " << frame;
        }
    }
    EXPECT_FALSE(f.world.exists(obj_play::objectKind));
    EXPECT_EQ(sounds, c.heard);
    f.runFrame();
    EXPECT_EQ(f.world.room(), &f.game.rooms.rm_level);
}

INSTANTIATE_TEST_SUITE_P(Timing, StartScreen,
                         ::testing::Values(StartCase{"OneTouch", {1}, 10, 1},
                                           StartCase{"TouchesFourFramesApart", {1, 5}, 14, 2},
                                           StartCase{"TouchOneFrameBeforeTheAlarm", {1, 9}, 18, 2},
                                           StartCase{"TouchInTheAlarmsFrameComesTooLate", {1, 10}, 10, 1}),
                         CaseName());

struct DelayedCase {
    const char* name;
    const engine::ObjectKind* button;
    Sound sound;
    std::vector<int> presses;  // frames after the overlay opened
    // Three frames after the last press: presses in frames 1 and 3 give 6.
    int acts;                  // the frame whose alarm makes the request
};

class DelayedButton : public ::testing::TestWithParam<DelayedCase> {};

TEST_P(DelayedButton, ActsThreeFramesAfterTheLastPress) {
    const DelayedCase& c = GetParam();
    GameFixture f;
    // A score of 0 loses the level, and the overlay of a lost level offers both retry and back.
    endLevel(f, 2, 0);
    engine::Instance* button = f.world.first(*c.button);
    int sounds = 0;
    for (int frame = 1; frame <= c.acts; ++frame) {
        ASSERT_TRUE(f.world.exists(obj_stop::objectKind)) << "frame " << frame;
        if (among(c.presses, frame)) tap(f, *button);
        else f.runFrame();
        sounds += playsThisFrame(f, c.sound);
        // Holds from the first press on, so the picture must not flip back between two presses.
        if (frame >= c.presses.front() && frame < c.acts) {
            EXPECT_EQ(button->image(), 1) << "frame " << frame;
        }
    }
    EXPECT_FALSE(f.world.exists(obj_stop::objectKind));
    EXPECT_EQ(sounds, static_cast<int>(c.presses.size()));
    f.runFrame();
    // Kinds are told apart by the address of their objectKind.
    const bool retry = c.button == &obj_restart::objectKind;
    EXPECT_EQ(f.world.room(), retry ? &f.game.rooms.rm_play : &f.game.rooms.rm_level);
    // Retry leads from the play room to the play room, so only the frame count shows that it was
    // started anew.
    EXPECT_EQ(f.roomFrame(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Timing, DelayedButton,
    ::testing::Values(DelayedCase{"RetryOnce", &obj_restart::objectKind, sd_restart, {1}, 4},
                      DelayedCase{"RetryTwiceOneFrameApart", &obj_restart::objectKind, sd_restart, {1, 2}, 5},
                      DelayedCase{"RetryTwiceTwoFramesApart", &obj_restart::objectKind, sd_restart, {1, 3}, 6},
                      DelayedCase{"BackOnce", &obj_exit1::objectKind, sd_exit, {1}, 4},
                      DelayedCase{"BackTwiceOneFrameApart", &obj_exit1::objectKind, sd_exit, {1, 2}, 5}),
    CaseName());

}  // namespace
}  // namespace game::test
