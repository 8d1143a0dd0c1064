#include "common/sounds.hpp"
// placeholder: replaced by the sound generator's table
namespace game {
namespace { const engine::SoundInfo sounds[sound_count]{}; }
const engine::SoundTable& soundTable() { static const engine::SoundTable t{sounds}; return t; }
}
