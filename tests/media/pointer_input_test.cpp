/*
 * Replays scripted timelines of SDL events against a PointerInput and checks the state that each
 * logic step reads from it. Small builders turn presses, moves, finger, window and app events into
 * steps, a table strings the steps into named cases, and one parameterised test plays a case from
 * its first step to its last. Order is the substance of a case: the events between two samples are
 * all handled before the second sample reads. Mouse positions are given in view pixels and finger
 * positions as fractions, while expected states are in view pixels.
 */
#include <optional>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/pointer_input.hpp"

namespace engine::test {
namespace {

using engine::PointerState;

// One line of a pointer timeline: an event arrives, or a logic step samples.
struct Step {
    // The builders below fill one of the two members and leave the other empty. The test looks at
    // them one after the other, so a step holding both would handle its event first and then
    // sample.
    std::optional<SDL_Event> event;
    std::optional<PointerState> sampled;
};

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.button.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

Step down(int x, int y) { return {mouseButton(SDL_MOUSEBUTTONDOWN, x, y), {}}; }
Step up(int x, int y) { return {mouseButton(SDL_MOUSEBUTTONUP, x, y), {}}; }
Step rightDown(int x, int y) {
    return {mouseButton(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_RIGHT), {}};
}
// SDL can make up mouse events from touches and marks them with SDL_TOUCH_MOUSEID. The cases
// expect such a press to be ignored, because the finger event for the same touch already counts.
Step downFromTouch(int x, int y) {
    return {mouseButton(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), {}};
}
Step upFromTouch(int x, int y) {
    return {mouseButton(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), {}};
}
Step move(int x, int y) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return {event, {}};
}

// Finger positions are fractions of the view (720x1280).
Step finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    // Device 1 serves as an ordinary touch device; SDL_MOUSE_TOUCHID in its place marks a touch
    // that SDL made up from the mouse. On the 720x1280 view, (0.5, 0.25) is expected to read as
    // (360, 320).
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return {event, {}};
}

Step windowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    return {event, {}};
}
Step focusLost() { return windowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }
Step app(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return {event, {}};
}

// Halves and quarters are exact in floating point, so 0.25f of 720 is 180 with no rounding to
// allow for in the expected state.
Step sample(bool isDown, double x, double y) { return {{}, PointerState{isDown, x, y}}; }

struct PointerCase {
    // Becomes the last part of the gtest name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    // Starts from a new PointerInput, which reads as up at (0, 0). A case whose events must all be
    // ignored therefore expects sample(false, 0, 0).
    std::vector<Step> timeline;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const PointerCase& c, std::ostream* out) { *out << c.name; }

// A press and release that both fall between two samples must still be seen: down at (100, 200)
// and up at (110, 210) read as down at (100, 200), then as up at (110, 210). A press still held at
// the sample reads the newest position instead, so (100, 200) moved to (120, 220) gives (120,
// 220). Focus loss counts as a release at the last position, and the real release that arrives
// later must not move the pointer. Clamping includes the far edge: y 1400 reads 1280, not 1279.
const std::vector<PointerCase> pointerCases{
    {"MouseLeftButtonPressMoveRelease",
     {down(100, 200), sample(true, 100, 200), move(150, 250), sample(true, 150, 250),
      up(150, 250), sample(false, 150, 250)}},
    {"OtherButtonsAreIgnored", {rightDown(100, 200), sample(false, 0, 0)}},
    {"QuickTapBetweenStepsReadsDownOnce",
     {down(100, 200), up(110, 210), sample(true, 100, 200), sample(false, 110, 210)}},
    {"HeldPressReadsWhereThePointerIsNow",
     {down(100, 200), move(120, 220), sample(true, 120, 220), sample(true, 120, 220)}},
    {"OffViewClampsToTheEdge",
     {down(-50, 1400), sample(true, 0, 1280), move(800, -3), sample(true, 720, 0)}},
    {"FingerPressMoveRelease",
     {finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f), sample(true, 360, 320),
      finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f), sample(true, 180, 640),
      finger(SDL_FINGERUP, 1, 0.25f, 0.5f), sample(false, 180, 640)}},
    {"SecondFingerIsIgnoredUntilTheFirstLifts",
     {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 2, 0.25f, 0.25f),
      finger(SDL_FINGERMOTION, 2, 0.75f, 0.75f), finger(SDL_FINGERUP, 2, 0.75f, 0.75f),
      sample(true, 360, 640), finger(SDL_FINGERUP, 1, 0.5f, 0.5f), sample(false, 360, 640),
      finger(SDL_FINGERDOWN, 2, 0.25f, 0.25f), sample(true, 180, 320)}},
    {"MouseMadeUpFromTouchCountsNotTwice",
     {downFromTouch(10, 10), sample(false, 0, 0), finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
      upFromTouch(10, 10), sample(true, 360, 640)}},
    {"TouchMadeUpFromTheMouseCountsNotTwice",
     {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), sample(false, 0, 0),
      down(100, 200), finger(SDL_FINGERUP, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
      sample(true, 100, 200)}},
    {"MouseIsIgnoredWhileAFingerIsDown",
     {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), down(100, 200), move(10, 10), up(10, 10),
      sample(true, 360, 640)}},
    // The release of a press held while the game loses the screen may never come.
    {"FocusLossMidDragLiftsWhereThePointerWas",
     {down(100, 200), sample(true, 100, 200), move(150, 250), focusLost(),
      sample(false, 150, 250), up(300, 400), sample(false, 150, 250), down(50, 60),
      sample(true, 50, 60)}},
    {"BackgroundMidTouchLiftsTheFinger",
     {finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f), finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f),
      sample(true, 180, 640), app(SDL_APP_WILLENTERBACKGROUND), sample(false, 180, 640),
      finger(SDL_FINGERUP, 1, 0.75f, 0.75f), sample(false, 180, 640),
      finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f), sample(true, 360, 640)}},
    {"InTheBackgroundTheLostFingerNoLongerBlocksTheMouse",
     {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), sample(true, 360, 640),
      app(SDL_APP_DIDENTERBACKGROUND), down(100, 200), finger(SDL_FINGERUP, 1, 0.5f, 0.5f),
      sample(true, 100, 200)}},
    {"FocusLossWithNothingDownChangesNothing",
     {move(40, 50), focusLost(), sample(false, 40, 50), down(60, 70), sample(true, 60, 70)}},
    {"FocusLossRightAfterAnUnseenPressCountsItOnce",
     {down(100, 200), move(120, 220), focusLost(), sample(true, 100, 200),
      sample(false, 120, 220), down(10, 20), sample(true, 10, 20)}},
    {"OtherWindowEventsKeepThePress",
     {down(100, 200), windowEvent(SDL_WINDOWEVENT_LEAVE), sample(true, 100, 200),
      windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), sample(true, 100, 200)}},
};

class PointerInputTest : public testing::TestWithParam<PointerCase> {};

TEST_P(PointerInputTest, FollowsTheTimeline) {
    // Built anew for each case, so a press or finger left down at the end of one timeline cannot
    // reach the next.
    engine::PointerInput input;
    int line = 0;
    for (const Step& step : GetParam().timeline) {
        ++line;
        if (step.event) input.handle(*step.event);
        if (step.sampled) {
            // Sampling changes the input: after a quick tap the first call reads the press and the
            // second its release. The result is kept in a variable because calling again for the
            // message would use up a step.
            const PointerState got = input.sample();
            EXPECT_EQ(got, *step.sampled) << "line " << line << ": got down " << got.down
                                          << " at (" << got.x << ", " << got.y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pointer, PointerInputTest, testing::ValuesIn(pointerCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

}  // namespace engine::test
