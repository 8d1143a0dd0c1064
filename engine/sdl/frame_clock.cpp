#include "engine/sdl/frame_clock.hpp"

#include <algorithm>

namespace engine {
namespace {

// One step in the units of owed_: a sixtieth of a second times sixty.
constexpr std::int64_t oneStep = std::chrono::nanoseconds(std::chrono::seconds(1)).count();

}  // namespace

int FrameClock::advance(std::chrono::nanoseconds elapsed) {
    // A clock that steps back owes the game nothing rather than negative time.
    owed_ += std::max<std::int64_t>(elapsed.count(), 0) * stepsPerSecond;
    const std::int64_t due = owed_ / oneStep;
    owed_ %= oneStep;
    return static_cast<int>(std::min<std::int64_t>(due, maxStepsPerTurn));
}

}  // namespace engine
