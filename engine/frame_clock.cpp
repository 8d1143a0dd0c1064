#include "engine/frame_clock.hpp"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr std::int64_t slack = FrameClock::tolerance.count() * stepsPerSecond;
// What a screen's turn can count as, in steps: refresh rates of 60 and 120 Hz,
// their multiples and near neighbours. Finer fractions lie too close to other
// common rates: a jittered 75 Hz turn would now and then count as 80 Hz.
constexpr std::int64_t divisions[] = {1, 2};
// A turn longer than this is a stall, capped anyway; keeping it short keeps
// the arithmetic far from overflow.
constexpr std::int64_t longestTurn = std::chrono::nanoseconds(std::chrono::seconds(1)).count();

}  // namespace

int FrameClock::advance(std::chrono::nanoseconds elapsed, TurnPacing pacing) {
    // A clock that steps back owes the game nothing rather than negative time.
    const std::int64_t real = std::clamp<std::int64_t>(elapsed.count(), 0, longestTurn) * stepsPerSecond;
    const std::optional<Fit> screen = pacing == TurnPacing::ByScreen ? fit(real) : std::nullopt;
    owed_ += screen ? screen->length : real;
    const std::int64_t due = owed_ / oneStep;
    owed_ %= oneStep;
    if (screen) pullToMiddle(screen->division);
    if (due > maxStepsPerTurn) {
        owed_ = oneStep / 2;
        return maxStepsPerTurn;
    }
    return static_cast<int>(due);
}

std::chrono::nanoseconds FrameClock::untilNextTurn() const {
    return std::chrono::nanoseconds((oneStep + oneStep / 2 - owed_) / stepsPerSecond);
}

std::optional<FrameClock::Fit> FrameClock::fit(std::int64_t elapsed) {
    for (const std::int64_t division : divisions) {
        const std::int64_t unit = oneStep / division;
        const std::int64_t length = (elapsed + unit / 2) / unit * unit;
        if (length > 0 && std::llabs(elapsed - length) <= slack) return Fit{length, unit};
    }
    return std::nullopt;
}

// The middles lie half a division past each multiple of the division.
void FrameClock::pullToMiddle(std::int64_t division) {
    const std::int64_t offset = (owed_ % division) - division / 2;
    owed_ -= std::clamp(offset, -slack, slack);
    owed_ = std::clamp<std::int64_t>(owed_, 0, oneStep - 1);
}

}  // namespace engine
