#pragma once
#include "common/shell_calls.hpp"

namespace game {

// The shell's answers to what the folders below it ask: hand these to every Game.
extern const ShellCalls shellCalls;

}  // namespace game
