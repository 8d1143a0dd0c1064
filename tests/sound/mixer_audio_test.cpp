#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include "common/sounds.hpp"
#include "engine/sdl/mixer_audio.hpp"

namespace {

using engine::MixerAudio;

// Runs on SDL's dummy audio driver: the mixer mixes, nothing is heard. A
// channel halted by hand stands in for a one-shot reaching its end, since the
// mixer reports both through the same channel-finished callback.
class MixerAudioTest : public testing::Test {
protected:
    static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
    void SetUp() override {
        audio = MixerAudio::open();
        ASSERT_NE(audio, nullptr) << SDL_GetError();
        ASSERT_TRUE(audio->load(game::soundTable(), ASSET_DIR));
    }

    std::unique_ptr<MixerAudio> audio;
};

TEST_F(MixerAudioTest, OnlyOneOpensAtATime) {
    EXPECT_EQ(MixerAudio::open(), nullptr);
    audio.reset();
    EXPECT_NE(MixerAudio::open(), nullptr);
}

TEST_F(MixerAudioTest, MissingFilesAreReportedAndStaySilent) {
    EXPECT_FALSE(audio->load(game::soundTable(), "/nonexistent"));
    audio->start(1, game::sd_click, true);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerAudioTest, ReleaseHaltsOnlyItsOwnPlayback) {
    audio->start(1, game::sd_playmusic, true);
    audio->start(2, game::sd_levelmusic, true);
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio->release(1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio->release(1);   // already released
    audio->release(99);  // never started
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio->release(2);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerAudioTest, FinishedChannelsServeNewPlaybacks) {
    int playback = 1;
    for (int i = 0; i < MixerAudio::kChannels; ++i) audio->start(playback++, game::sd_click, true);
    audio->start(playback++, game::sd_click, true);  // no channel left: silent
    EXPECT_EQ(Mix_Playing(-1), MixerAudio::kChannels);
    Mix_HaltChannel(-1);
    for (int i = 0; i < MixerAudio::kChannels; ++i) audio->start(playback++, game::sd_des, true);
    EXPECT_EQ(Mix_Playing(-1), MixerAudio::kChannels);
}

TEST_F(MixerAudioTest, ReleasingAFinishedOneShotSparesTheChannelsNextPlayback) {
    audio->start(1, game::sd_click, false);
    Mix_HaltChannel(-1);
    audio->start(2, game::sd_click, true);  // takes the channel that 1 had
    audio->release(1);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
