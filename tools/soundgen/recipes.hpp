#pragma once
#include "common/sounds.hpp"
#include "tools/soundgen/pcm.hpp"

namespace soundgen {

// The finished sound of one entry of the game's sound table: exactly its
// lengthFrames * samplesPerFrame samples, so the file lasts as long as the
// table says, at the sound's own level.
Pcm renderSound(game::Sound sound);

}  // namespace soundgen
