#include <gtest/gtest.h>

#include <SDL.h>

#include <sstream>

#include "common/sounds.hpp"
#include "engine/sdl/device_audio.hpp"

namespace {

using engine::DeviceAudio;

// Runs on SDL's dummy audio driver: its thread mixes, nothing is heard. Only
// looped playbacks are started, so no voice ends by itself while a test counts;
// one-shots ending are the mixer's own tests.
class DeviceAudioTest : public testing::Test {
protected:
    static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
    void SetUp() override {
        audio = DeviceAudio::open();
        ASSERT_NE(audio, nullptr) << SDL_GetError();
        ASSERT_TRUE(audio->load(game::soundTable(), ASSET_DIR));
    }

    std::unique_ptr<DeviceAudio> audio;
};

TEST_F(DeviceAudioTest, OnlyOneOpensAtATime) {
    EXPECT_EQ(DeviceAudio::open(), nullptr);
    audio.reset();
    EXPECT_NE(DeviceAudio::open(), nullptr);
}

TEST_F(DeviceAudioTest, MissingFilesAreNamedAndStaySilent) {
    audio->start(1, game::sd_playmusic, true);
    std::ostringstream problems;
    EXPECT_FALSE(audio->load(game::soundTable(), "/nonexistent", problems));
    EXPECT_EQ(audio->busyVoices(), 0) << "loading stops every voice";
    EXPECT_NE(problems.str().find("/nonexistent/sd_click.wav: cannot be opened"), std::string::npos);
    EXPECT_NE(problems.str().find("/nonexistent/sd_playmusic.wav: cannot be opened"), std::string::npos);
    audio->start(2, game::sd_click, true);
    audio->start(3, game::sd_playmusic, true);
    EXPECT_EQ(audio->busyVoices(), 0);
}

TEST_F(DeviceAudioTest, ReleaseStopsOnlyItsOwnPlayback) {
    audio->start(1, game::sd_playmusic, true);
    audio->start(2, game::sd_levelmusic, true);
    audio->start(3, game::sd_click, true);
    EXPECT_EQ(audio->busyVoices(), 3);
    audio->release(1);
    EXPECT_EQ(audio->busyVoices(), 2);
    audio->release(1);   // already released
    audio->release(99);  // never started
    EXPECT_EQ(audio->busyVoices(), 2);
    audio->release(2);
    audio->release(3);
    EXPECT_EQ(audio->busyVoices(), 0);
}

TEST_F(DeviceAudioTest, ReleasedVoicesServeNewPlaybacks) {
    int playback = 1;
    for (int i = 0; i < DeviceAudio::kVoices; ++i) audio->start(playback++, game::sd_click, true);
    audio->start(playback++, game::sd_startmusic, true);  // no voice left: silent
    EXPECT_EQ(audio->busyVoices(), DeviceAudio::kVoices);
    for (int p = 1; p <= DeviceAudio::kVoices; ++p) audio->release(p);
    for (int i = 0; i < DeviceAudio::kVoices; ++i) audio->start(playback++, game::sd_des, true);
    EXPECT_EQ(audio->busyVoices(), DeviceAudio::kVoices);
}

}  // namespace
