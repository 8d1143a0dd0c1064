/*
 * Checks which sounds count as playing when time is measured purely in frames, and which calls
 * reach the audio device as a result. Requests go to engine::Audio, and beginFrame is the clock
 * that lets one-shots run out. The fixture keeps its own frame counter in step with that clock,
 * and the recording backend stamps each call with it, so the expected lists show both the order
 * and the frame of every start and release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sound.hpp"

namespace engine::test {
namespace {

using engine::SoundId;

// The last number is the length in frames that the tests count with: 1 for blip, 3 for pop and 8
// for tune.
constexpr engine::SoundInfo sounds[] = {{"blip", -1, 1}, {"pop", -1, 3}, {"tune", 5, 8}};
// The values index the table above, so both must keep the same order.
enum : SoundId { blip, pop, tune };

std::string describe(const engine::SoundEvent& e) {
    // Indexed by the enumerator's value, so the order of the texts must follow SoundAction.
    static constexpr const char* actions[] = {"Play ", "Loop ", "Pause "};  // by SoundAction
    return actions[static_cast<int>(e.action)] + std::string(sounds[e.sound].name);
}

std::vector<std::string> describe(const std::vector<engine::SoundEvent>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(describe(e));
    return out;
}

// Records every call with the frame it came in, so a test reads as a timeline.
class RecordingBackend : public engine::AudioBackend {
public:
    // Keeps a reference to the caller's counter, not a copy, so later calls see the current frame.
    // The counter must outlive the backend.
    explicit RecordingBackend(const int& frame) : frame_(frame) {}
    // The playback number names one run of a sound, so two overlapping runs of pop can be released
    // separately.
    void start(int playback, SoundId sound, bool looped) override {
        calls.push_back("frame " + std::to_string(frame_) + ": start " + std::to_string(playback) + " " +
                        std::string(sounds[sound].name) + (looped ? " looped" : ""));
    }
    void release(int playback) override {
        calls.push_back("frame " + std::to_string(frame_) + ": release " + std::to_string(playback));
    }
    std::vector<std::string> calls;

private:
    const int& frame_;
};

class AudioModel : public testing::Test {
protected:
    void nextFrame() {
        // Counted up first, because beginFrame itself releases the playbacks that have ended and
        // those calls belong to the new frame. A pop started in frame 0 is therefore released in
        // frame 3.
        ++frame;
        audio.beginFrame();
    }
    void advanceTo(int target) {
        while (frame < target) nextFrame();
    }

    // Members are built in this order: the audio needs the table, and the backend needs the
    // counter.
    engine::SoundTable table{sounds};
    engine::Audio audio{table};
    int frame = 0;
    RecordingBackend backend{frame};
};

TEST_F(AudioModel, OneShotPlaysFromItsRequestFrameThroughItsLength) {
    struct Case {
        SoundId sound;
        int requestFrame;
    };
    for (const Case c : {Case{blip, 0}, Case{pop, 0}, Case{pop, 4}, Case{tune, 2}}) {
        SCOPED_TRACE(std::string(sounds[c.sound].name) + " requested in frame " + std::to_string(c.requestFrame));
        // A new model for each case keeps earlier playbacks out of the result.
        engine::Audio fresh{table};
        for (int f = 0; f < c.requestFrame; ++f) fresh.beginFrame();
        fresh.play(c.sound);
        const int length = sounds[c.sound].lengthFrames;
        // Goes one frame past the length to catch a sound that ends late: pop requested in frame 4
        // plays in frames 4, 5 and 6 and is silent in 7.
        for (int k = 0; k <= length; ++k) {
            EXPECT_EQ(fresh.isPlaying(c.sound), k < length) << "frame " << c.requestFrame + k;
            fresh.beginFrame();
        }
    }
}

TEST_F(AudioModel, LoopedPlaysUntilPaused) {
    audio.loop(pop);
    // A hundred frames are far beyond pop's own length of 3, so only the loop can keep it playing.
    for (; frame < 100; nextFrame()) ASSERT_TRUE(audio.isPlaying(pop)) << "frame " << frame;
    audio.pause(pop);
    EXPECT_FALSE(audio.isPlaying(pop));
    // A new frame must not bring the sound back: the pause ends the loop for good.
    nextFrame();
    EXPECT_FALSE(audio.isPlaying(pop));
}

TEST_F(AudioModel, EveryRequestIsANewPlaybackFromTheStart) {
    // pop lasts 3 frames: requests in frames 0, 1 and 1 overlap, each ending on its own.
    const int requests[] = {1, 2, 0, 0, 0};    // by frame
    // The playback from frame 0 covers frames 0 to 2 and the two from frame 1 cover 1 to 3. That
    // leaves three live in frame 2, two in frame 3 and none in frame 4.
    const int expected[] = {1, 3, 3, 2, 0};  // live playbacks of pop, by frame
    for (; frame < 5; nextFrame()) {
        for (int r = 0; r < requests[frame]; ++r) audio.play(pop);
        EXPECT_EQ(audio.playbacks(pop), expected[frame]) << "frame " << frame;
    }
}

TEST_F(AudioModel, PauseEndsEveryPlaybackOfThatSoundAndNoOther) {
    audio.setBackend(&backend);
    audio.play(pop);
    audio.loop(tune);
    audio.loop(pop);
    audio.play(blip);
    nextFrame();
    audio.play(pop);
    audio.pause(pop);
    EXPECT_EQ(audio.playbacks(pop), 0);
    EXPECT_TRUE(audio.isPlaying(tune));
    // Playbacks are numbered from 1 in the order of their requests. Blip lasts one frame, so
    // number 4 is released as frame 1 begins, before the new pop starts. The pause then releases
    // each pop, looped or not, in the order they started, and leaves number 2, the tune, alone.
    EXPECT_EQ(backend.calls, (std::vector<std::string>{
                                 "frame 0: start 1 pop",
                                 "frame 0: start 2 tune looped",
                                 "frame 0: start 3 pop looped",
                                 "frame 0: start 4 blip",
                                 "frame 1: release 4",
                                 "frame 1: start 5 pop",
                                 "frame 1: release 1",
                                 "frame 1: release 3",
                                 "frame 1: release 5",
                             }));
}

// Needs no backend, as the list of events is kept by the model itself.
TEST_F(AudioModel, EventsListTheRequestsOfTheCurrentFrameOnly) {
    audio.play(pop);
    audio.loop(tune);
    EXPECT_EQ(describe(audio.eventsThisFrame()), (std::vector<std::string>{"Play pop", "Loop tune"}));
    nextFrame();
    EXPECT_TRUE(audio.eventsThisFrame().empty());
    audio.pause(tune);
    audio.pause(blip);  // a pause of a silent sound is still a request of this frame
    audio.play(blip);
    EXPECT_EQ(describe(audio.eventsThisFrame()),
              (std::vector<std::string>{"Pause tune", "Pause blip", "Play blip"}));
    nextFrame();
    EXPECT_TRUE(audio.eventsThisFrame().empty());
}

TEST_F(AudioModel, BackendIsReleasedWhenAOneShotEnds) {
    audio.setBackend(&backend);
    audio.play(pop);  // frames 0 to 2
    audio.loop(tune);
    advanceTo(1);
    audio.play(pop);  // frames 1 to 3
    advanceTo(3);
    audio.pause(tune);
    // Runs on past the last end, so a playback released a second time would show up in the list.
    advanceTo(6);
    // Two releases fall in frame 3: the first pop runs out as the frame begins, and the tune
    // follows when it is paused. The second pop, started in frame 1, lasts through frame 3 and is
    // released in 4.
    EXPECT_EQ(backend.calls, (std::vector<std::string>{
                                 "frame 0: start 1 pop",
                                 "frame 0: start 2 tune looped",
                                 "frame 1: start 3 pop",
                                 "frame 3: release 1",
                                 "frame 3: release 2",
                                 "frame 4: release 3",
                             }));
}

TEST_F(AudioModel, ABackendSetLateStartsTheLoopsThatPlayAndNothingElse) {
    audio.loop(tune);  // the music of the first frame, before any device is open
    audio.play(pop);
    audio.loop(blip);
    audio.pause(blip);
    nextFrame();
    audio.setBackend(&backend);
    audio.play(blip);
    // Pop would still be playing in frame 1 but is not started halfway through, and the paused
    // blip loop stays silent. The new blip is number 4 because the three earlier requests were
    // numbered even without a backend.
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"frame 1: start 1 tune looped", "frame 1: start 4 blip"}));
}

}  // namespace

}  // namespace engine::test
