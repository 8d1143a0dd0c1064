/*
 * Checks that the music follows the player through the rooms and overlays, with one track playing
 * or none. The helpers build on one another: toLevelSelect starts from startGame, toPlay goes on
 * from there, and toPause and toResults go on from toPlay. A longer road thus passes the earlier
 * tracks and shows one that was left running. The parameterised test reads the audio state after a
 * road, while the last test looks for the loop event in the very frame that should start a track.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "common/sounds.hpp"
#include "shell/obj_buttomplay.hpp"
#include "shell/obj_buttompuse.hpp"
#include "shell/obj_chooselevel.hpp"
#include "shell/obj_exit1.hpp"
#include "shell/obj_exit2.hpp"
#include "shell/obj_restart.hpp"
#include "tests/shell/shell_steps.hpp"

namespace game::test {
namespace {

constexpr Sound tracks[] = {sd_startmusic, sd_levelmusic, sd_playmusic};

// From the start screen, with a touch anywhere, into the level select.
void toLevelSelect(GameFixture& f) {
    startGame(f);
    tapAt(f, 360, 200);
    f.runFrames(12);
}

// Through the level select into a dealt level 1 on the quiet board.
void toPlay(GameFixture& f) {
    toLevelSelect(f);
    // Without any progress the level select has a single button, level 1, so `find` can only meet
    // that one.
    hold(f, *find<obj_chooselevel>(f));
    f.runUntil([&] { return f.g.gamestart == 1; }, 200);
    f.setBoard(quietBoard());
}

void toPause(GameFixture& f) {
    toPlay(f);
    tap(f, *find<obj_buttompuse>(f));
}

// Score and time are both set before the next frame runs, so the level end judges this score:
// targetOf(1) wins, 0 loses.
void toResults(GameFixture& f, std::int64_t score) {
    toPlay(f);
    f.g.score = score;
    f.g.time = 0;
    runUntilOverlay(f);
}

struct Road {
    const char* name;
    std::function<void(GameFixture&)> travel;
    std::optional<Sound> heard;  // the one track playing afterwards, with one playback
};

class Music : public ::testing::TestWithParam<Road> {};

TEST_P(Music, OneTrackOrSilenceOnEveryRoad) {
    const Road& road = GetParam();
    GameFixture f;
    road.travel(f);
    // Over some frames, so that a track that stops or a stray one shows.
    for (int frame = 0; frame < 60; ++frame) {
        for (Sound track : tracks) {
            // An empty optional equals no track, so a silent road expects false for all three.
            const bool expected = road.heard == track;
            EXPECT_EQ(f.world.audio().isPlaying(track), expected) << "track " << track << ", frame " << frame;
            // Tracks that have ended do not count: on the Play road the level select's music was
            // heard before and must read 0. A 2 would mean a track started on top of itself.
            EXPECT_EQ(f.world.audio().playbacks(track), expected ? 1 : 0) << "track " << track;
        }
        f.runFrame();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, Music,
    ::testing::Values(
        Road{"GameStart", startGame, sd_startmusic},
        Road{"LevelSelect", toLevelSelect, sd_levelmusic},
        Road{"Play", toPlay, sd_playmusic},
        Road{"PauseScreen", toPause, std::nullopt},
        Road{"ResultsScreen", [](GameFixture& f) { toResults(f, targetOf(1)); }, std::nullopt},
        Road{"Resume",
             [](GameFixture& f) {
                 toPause(f);
                 tap(f, *find<obj_buttomplay>(f));
             },
             sd_playmusic},
        Road{"NextLevel",
             [](GameFixture& f) {
                 toResults(f, targetOf(1));
                 tap(f, *find<obj_buttomplay>(f));
                 f.runFrame();
             },
             sd_playmusic},
        Road{"Retry",
             [](GameFixture& f) {
                 // Score 0 misses the target, and only a lost level offers the restart button.
                 toResults(f, 0);
                 tap(f, *find<obj_restart>(f));
                 f.runFrames(4);
             },
             sd_playmusic},
        Road{"BackToTheLevelSelect",
             [](GameFixture& f) {
                 toResults(f, targetOf(1));
                 tap(f, *find<obj_exit1>(f));
                 f.runFrames(4);
             },
             sd_levelmusic},
        Road{"Quit",
             [](GameFixture& f) {
                 toPause(f);
                 tap(f, *find<obj_exit2>(f));
                 // A failed ASSERT returns from this lambda only. The frame loop of the test still
                 // runs after the world has ended and expects silence.
                 ASSERT_TRUE(f.world.ended());
             },
             std::nullopt}),
    CaseName());

// Sees the current frame's events alone, so call it right after the frame in which the track
// should begin.
bool loopedThisFrame(GameFixture& f, Sound track) {
    for (const engine::SoundEvent& e : f.world.audio().eventsThisFrame())
        if (e.action == engine::SoundAction::Loop && e.sound == track) return true;
    return false;
}

// Each of these begins the track anew: nothing ever resumes a paused playback.
TEST(Music, EveryRoomStartAndResumeBeginsItsTrackAnew) {
    GameFixture f;
    startGame(f);
    EXPECT_TRUE(loopedThisFrame(f, sd_startmusic));
    tapAt(f, 360, 200);
    // toLevelSelect runs 12 frames. Here the run stops after 10, on the frame that holds the loop
    // event, and the other 2 follow after the check.
    f.runFrames(10);
    EXPECT_TRUE(loopedThisFrame(f, sd_levelmusic)) << "the level select's first frame";
    f.runFrames(2);
    hold(f, *find<obj_chooselevel>(f));
    f.runFrame();
    EXPECT_TRUE(loopedThisFrame(f, sd_playmusic)) << "the play room's first frame";
    f.runFrames(30);
    tap(f, *find<obj_buttompuse>(f));
    f.runFrames(30);
    tap(f, *find<obj_buttomplay>(f));
    EXPECT_TRUE(loopedThisFrame(f, sd_playmusic)) << "the resume";
}

}  // namespace
}  // namespace game::test
