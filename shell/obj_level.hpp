#pragma once
#include "shell/level_page.hpp"

namespace game {

inline constexpr PageLayout firstPage{1, 1, 20, spr_level};

// Page 1, levels 1 to 20. With no level completed it still offers level 1.
class obj_level final : public Object<obj_level, LevelPage> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_level"};
    explicit obj_level(Game& owner) : Object(owner, firstPage) {}

    void describeFields(engine::FieldVisitor& visitor) override;

    int t = 0;  // 1 once the level-1 button of a new game is made

private:
    void afterButtons() override;
};

}  // namespace game
