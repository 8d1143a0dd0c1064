#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <sstream>

#include "common/sounds.hpp"
#include "engine/sdl/device_audio.hpp"

namespace engine::test {
namespace {

using engine::DeviceAudio;

// Runs on SDL's dummy audio driver: its thread mixes, nothing is heard. What
// the device plays, and when, is the scheduled mixer's own tests, on a clock
// they drive; here the threads run as they do in the game.
class DeviceAudioTest : public testing::Test {
protected:
    static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
    void SetUp() override {
        audio = DeviceAudio::open(faults);
        ASSERT_NE(audio, nullptr) << SDL_GetError();
        ASSERT_TRUE(audio->load(game::soundTable(), ASSET_DIR));
    }

    std::ostringstream faults;
    std::unique_ptr<DeviceAudio> audio;
};

TEST_F(DeviceAudioTest, OnlyOneOpensAtATime) {
    EXPECT_EQ(DeviceAudio::open(), nullptr);
    audio.reset();
    EXPECT_NE(DeviceAudio::open(), nullptr);
}

TEST_F(DeviceAudioTest, MissingFilesAreNamed) {
    audio->start(1, game::sd_playmusic, true);
    std::ostringstream problems;
    EXPECT_FALSE(audio->load(game::soundTable(), "/nonexistent", problems));
    EXPECT_NE(problems.str().find("/nonexistent/sd_click.wav: cannot be opened"), std::string::npos);
    EXPECT_NE(problems.str().find("/nonexistent/sd_playmusic.wav: cannot be opened"), std::string::npos);
    audio->start(2, game::sd_click, true);
    audio->start(3, game::sd_playmusic, true);
}

// The game thread's calls, SDL's audio thread and the stream worker all at
// once, as in the game: music switched and restarted every few steps under a
// stream of one-shots, the device closing with all of it under way.
TEST_F(DeviceAudioTest, TheGameThreadPlaysOnWhileTheDeviceMixesAndTheMusicStreams) {
    const game::Sound tracks[] = {game::sd_startmusic, game::sd_levelmusic, game::sd_playmusic};
    auto due = std::chrono::steady_clock::now() - std::chrono::seconds(1);  // all of it due at once
    int playback = 1;
    for (int frame = 0; frame < 600; ++frame) {
        audio->stepDue(due += std::chrono::microseconds(100));
        if (frame % 7 == 0) {
            audio->release(playback - 1);
            audio->start(playback++, tracks[frame % 3], true);
        }
        audio->start(playback++, game::sd_click, false);
        if (frame % 3 == 0) audio->release(playback - 1);
    }
    audio.reset();
    EXPECT_EQ(faults.str(), "") << "no file failed";
}

}  // namespace

}  // namespace engine::test
