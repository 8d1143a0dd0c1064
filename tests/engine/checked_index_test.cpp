/*
 * Hands numbers outside their range to alarms, to the sound and sprite tables and to sound
 * requests, and checks what each of them does. The parameterised tests share one shape: the bad
 * call runs inside EXPECT_DEBUG_DEATH, which in a debug build runs it in a child process that must
 * die with the text of `outside`, and in a release build simply runs it in place. The test then
 * returns if `badIndexStops`, because what the child did never reaches the parent. The checks
 * after that return hold for the release build alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/checked_index.hpp"
#include "engine/sound.hpp"
#include "engine/sprite_table.hpp"
#include "tests/engine/probe.hpp"

// A number outside its range stops a debug build (the sanitize preset) and is a
// harmless no-op in a release build (the default preset): each case checks both,
// whichever the build is.
namespace engine::test {
namespace {

// The message names the number and the range it missed.
std::string outside(int index, int last) {
    // The death tests use this text as a regular expression and search for it in the error output;
    // digits, spaces and the minus sign stand for themselves there.
    return "index " + std::to_string(index) + " is outside 0 to " + std::to_string(last);
}

struct AlarmCase {
    const char* name;
    int alarm;
    bool inRange;
};

class AlarmNumberDeathTest : public testing::TestWithParam<AlarmCase> {};

TEST_P(AlarmNumberDeathTest, OutsideTheAlarmsSetsNothingAndReadsOff) {
    const AlarmCase& c = GetParam();
    ProbeWorld w;
    Probe& p = w.spawn("P", 0, 0);
    if (c.inRange) {
        p.setAlarm(c.alarm, 2);
        EXPECT_EQ(p.alarm(c.alarm), 2);
        return;
    }
    EXPECT_DEBUG_DEATH(p.setAlarm(c.alarm, 2), outside(c.alarm, alarmCount - 1));
    // Starts at 0, not at the expected -1, so that the check below fails unless the call really
    // gave -1.
    int read = 0;
    EXPECT_DEBUG_DEATH(read = p.alarm(c.alarm), outside(c.alarm, alarmCount - 1));
    if (badIndexStops) return;
    EXPECT_EQ(read, -1);
    // Reads all the valid alarms back, so a write that landed in another alarm's place shows up;
    // the run below would also let an alarm set to 2 fire.
    for (int a = 0; a < alarmCount; ++a) EXPECT_EQ(p.alarm(a), -1) << "alarm " << a;
    w.run(4);
    EXPECT_EQ(w.log.lines({Event::Alarm}), std::vector<std::string>{});
}

// The limits are written out: with another `alarmCount`, 11 and 12 no longer sit on either side of
// the upper end.
INSTANTIATE_TEST_SUITE_P(Alarms, AlarmNumberDeathTest,
                         testing::Values(AlarmCase{"First", 0, true}, AlarmCase{"Last", 11, true},
                                         AlarmCase{"BelowTheFirst", -1, false},
                                         AlarmCase{"PastTheLast", 12, false},
                                         AlarmCase{"FarBelow", INT_MIN, false},
                                         AlarmCase{"FarPast", INT_MAX, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// An id is the position in the array, not the number in the entry: `tune` is id 1 but has number
// 5. Two entries make 1 the last valid id, which the tests below pass to `outside`.
constexpr SoundInfo everySound[] = {{"blip", -1, 1}, {"tune", 5, 8}};
constexpr SoundId tune = 1;
const SoundTable sounds{everySound};
constexpr SpriteInfo everySprite[] = {{"spr_a", -1, 1, 10, 10, 0, 0, {0, 0, 10, 10}},
                                   {"spr_b", 3, 4, 20, 30, 10, 15, {2, 3, 18, 27}}};
const SpriteTable sprites{everySprite};

// Every field a caller of the lookup relies on.
std::string soundAt(int id) {
    const SoundInfo& s = sounds[id];
    return "'" + std::string(s.name) + "' number " + std::to_string(s.number) + ", " +
           std::to_string(s.lengthFrames) + " frames";
}
std::string spriteAt(int id) {
    const SpriteInfo& s = sprites[id];
    return "'" + std::string(s.name) + "' number " + std::to_string(s.number) + ", " +
           std::to_string(s.imageCount) + " images " + std::to_string(s.width) + "x" +
           std::to_string(s.height) + (s.mask.empty() ? ", no mask" : ", a mask");
}

struct LookupCase {
    const char* name;
    // A plain function pointer that returns text lets one test serve both tables, though their
    // entries differ in type.
    std::string (*lookup)(int id);
    int id;
    bool inTable;
    std::string entry;  // what the lookup gives; for an id outside, in a release build
};

class TableLookupDeathTest : public testing::TestWithParam<LookupCase> {};

TEST_P(TableLookupDeathTest, OutsideTheTableReadsAsTheUnknownEntry) {
    const LookupCase& c = GetParam();
    if (c.inTable) {
        EXPECT_EQ(c.lookup(c.id), c.entry);
        return;
    }
    std::string got;
    EXPECT_DEBUG_DEATH(got = c.lookup(c.id), outside(c.id, 1));
    if (badIndexStops) return;
    EXPECT_EQ(got, c.entry);
}

// The first entry of each table also has number -1, so the empty name is needed to tell the
// unknown entry from `blip`.
const std::string unknownSoundEntry = "'' number -1, 1 frames";
const std::string unknownSpriteEntry = "'' number -1, 1 images 0x0, no mask";

// `noSprite` gets no exemption: looking it up stops a debug build like any other id outside the
// table.
INSTANTIATE_TEST_SUITE_P(
    Tables, TableLookupDeathTest,
    testing::Values(LookupCase{"LastSound", soundAt, tune, true, "'tune' number 5, 8 frames"},
                    LookupCase{"SoundBeforeTheFirst", soundAt, -1, false, unknownSoundEntry},
                    LookupCase{"SoundPastTheLast", soundAt, 2, false, unknownSoundEntry},
                    LookupCase{"LastSprite", spriteAt, 1, true, "'spr_b' number 3, 4 images 20x30, a mask"},
                    LookupCase{"NoSprite", spriteAt, noSprite, false, unknownSpriteEntry},
                    LookupCase{"SpritePastTheLast", spriteAt, 2, false, unknownSpriteEntry}),
    [](const auto& test) { return std::string(test.param.name); });

class CountingBackend : public AudioBackend {
public:
    // Starts and releases share one count, so either kind of call made by a rejected request
    // changes it.
    void start(int, SoundId, bool) override { ++calls; }
    void release(int) override { ++calls; }
    int calls = 0;
};

struct AudioCase {
    const char* name;
    void (Audio::*request)(SoundId);
    SoundId sound;
};

class AudioRequestDeathTest : public testing::TestWithParam<AudioCase> {};

// No event either: the trace names every sound event by looking its id up.
TEST_P(AudioRequestDeathTest, OutsideTheTableMakesNoEventAndLeavesPlaybacksAlone) {
    const AudioCase& c = GetParam();
    Audio audio{sounds};
    CountingBackend backend;
    // The order matters: the backend is set before the loop, so the loop's start brings the count
    // to 1, and the new frame begins after it, so the loop's own event is not among those checked
    // below.
    audio.setBackend(&backend);
    audio.loop(tune);
    audio.beginFrame();

    EXPECT_DEBUG_DEATH((audio.*c.request)(c.sound), outside(c.sound, 1));
    if (badIndexStops) return;
    EXPECT_TRUE(audio.eventsThisFrame().empty());
    EXPECT_TRUE(audio.isPlaying(tune));
    EXPECT_EQ(backend.calls, 1) << "only the loop's start";
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, AudioRequestDeathTest,
    testing::Values(AudioCase{"PauseOfAnUnknownTrack", &Audio::pause, -1},  // what track() gives
                    AudioCase{"PausePastTheLast", &Audio::pause, 2},
                    AudioCase{"PlayBeforeTheFirst", &Audio::play, -1},
                    AudioCase{"LoopPastTheLast", &Audio::loop, 2}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine::test
