#pragma once

namespace game {

// A unit's kind: its colour code in the board's cells and its `unitid`.
// Levels 1 to 4 deal kinds 1 to 5, later levels kinds 1 to 6; kind 7 is never dealt.
enum Kind : int {
    kindGreen = 1, kindOrange, kindYellow, kindPurple, kindBlue, kindRed, kindFire
};
inline constexpr int kindCount = 7;

inline constexpr int kindsDealt(int levelp) { return levelp <= 4 ? 5 : 6; }

}  // namespace game
