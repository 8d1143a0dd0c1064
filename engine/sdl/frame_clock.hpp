#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// Logic steps a second. The game counts time in frames (its level timer loses
// a tick every 60 frames), so the world must step exactly this often for a
// tick to last a second, whatever rate the screen refreshes at.
inline constexpr int stepsPerSecond = 60;

// The fixed logic step of the loop. Each loop turn passes the real time since
// the last turn and runs the steps returned, then draws once. Time left over
// carries to the next turn. After a stall (a dragged window, a debugger) at
// most maxStepsPerTurn steps run and the rest of the backlog is dropped, so
// the game slows down instead of racing to catch up.
class FrameClock {
public:
    static constexpr int maxStepsPerTurn = 5;

    int advance(std::chrono::nanoseconds elapsed);

private:
    // Time owed, in nanoseconds times stepsPerSecond, so a step is exactly one
    // second's worth of nanoseconds and no rounding builds up.
    std::int64_t owed_ = 0;
};

}  // namespace engine
