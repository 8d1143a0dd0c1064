#include "common/sprites.hpp"
// placeholder: replaced by the art generator's table
namespace game {
namespace { const engine::SpriteInfo sprites[sprite_count]{}; }
const engine::SpriteTable& spriteTable() { static const engine::SpriteTable t{sprites}; return t; }
}
