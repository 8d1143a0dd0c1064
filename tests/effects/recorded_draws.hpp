#pragma once
#include <variant>
#include <vector>

#include "engine/draw_list.hpp"

namespace game::test {

// The whole-image draws of a recorded frame, in drawing order, optionally of one sprite.
inline std::vector<engine::SpriteDraw> spriteDraws(const engine::DrawList& list,
                                                   engine::SpriteId only = engine::noSprite) {
    std::vector<engine::SpriteDraw> draws;
    for (const auto& command : list.commands()) {
        const auto* draw = std::get_if<engine::SpriteDraw>(&command);
        if (draw && (only == engine::noSprite || draw->sprite == only)) draws.push_back(*draw);
    }
    return draws;
}

}  // namespace game::test
