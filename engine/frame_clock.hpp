#pragma once
#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

// Logic steps a second. The game counts time in frames (its level timer loses
// a tick every 60 frames), so the world must step exactly this often for a
// tick to last a second, whatever rate the screen refreshes at.
inline constexpr int stepsPerSecond = 60;

// How a loop turn was paced: by a present that waited for the screen's refresh,
// or by the loop's own wait for the next step (or for an event).
enum class TurnPacing { ByScreen, ByTimer };

// The fixed logic step of the loop. Each turn passes the real time since the
// last turn and runs the steps returned; time left over carries to the next.
//  - A screen-paced turn within `tolerance` of a whole number of half steps
//    counts as exactly that much: a screen refreshes at a steady
//    rate (59.94 Hz is near enough to 60), and the jitter measured on its turns
//    is noise. Such turns also pull the leftover, by at most the tolerance, to
//    the middle between two of their own step boundaries, where jitter never
//    tips a turn over one: a 60 Hz screen gets one step every turn, 120 Hz one
//    every other turn, never none then two.
//  - Any other turn counts its real time as it is. Waiting untilNextTurn()
//    between timer-paced turns gives one step each, on time on average.
//  - After a stall (a dragged window, a debugger) at most maxStepsPerTurn steps
//    run and the rest is dropped, so the game slows down instead of racing.
class FrameClock {
public:
    static constexpr int maxStepsPerTurn = 5;
    static constexpr std::chrono::nanoseconds tolerance = std::chrono::microseconds(500);

    int advance(std::chrono::nanoseconds elapsed, TurnPacing pacing = TurnPacing::ByTimer);
    // From the last turn to the middle of the next step's window: the time to
    // wait for a timer-paced turn that runs one step.
    std::chrono::nanoseconds untilNextTurn() const;
    // How long before the last turn its last step fell due; the turn's steps
    // fell due one step apart up to then.
    std::chrono::nanoseconds sinceLastStepDue() const { return std::chrono::nanoseconds(owed_ / stepsPerSecond); }

private:
    // Time in nanoseconds times stepsPerSecond, so a step is exactly one second's
    // worth of nanoseconds and no rounding builds up.
    static constexpr std::int64_t oneStep = std::chrono::nanoseconds(std::chrono::seconds(1)).count();

    // A screen-paced turn as a whole number of 1/division steps.
    struct Fit {
        std::int64_t length;
        std::int64_t division;  // the step boundaries it can fall on are this far apart
    };
    static std::optional<Fit> fit(std::int64_t elapsed);
    void pullToMiddle(std::int64_t division);

    std::int64_t owed_ = oneStep / 2;
};

}  // namespace engine
