#pragma once
#include <cstdint>

namespace game {

// The progress value: score over target, worked out as the game always has.
inline double progressOf(std::int64_t score, std::int64_t target) {
    return static_cast<double>(score) * 100 / static_cast<double>(target) / 100;
}

// One step of the shown fill creeping toward the progress value. It adds 0.002 in
// 64-bit floating point, so it is full (1 or more) after exactly 500 steps.
inline double barStep(double sbar, double fbar) {
    return sbar < fbar && sbar < 1 ? sbar + 0.002 : sbar;
}

inline bool barFull(double sbar) { return sbar >= 1; }

}  // namespace game
