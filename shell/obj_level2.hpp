#pragma once
#include "shell/level_page.hpp"

namespace game {

inline constexpr PageLayout secondPage{2, 21, 40, spr_level2};

// Page 2, levels 21 to 40; empty until level 20 is completed.
class obj_level2 final : public Object<obj_level2, LevelPage> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_level2"};
    explicit obj_level2(Game& owner) : Object(owner, secondPage) {}
};

}  // namespace game
