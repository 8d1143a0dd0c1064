#pragma once
#include "common/game_object.hpp"

namespace game {

// The level select's previous-page button; on the first page a press only clicks.
class obj_turn final : public Object<obj_turn> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_turn"};
    using Object::Object;

    void onCreate() override;
    void onPress() override;
};

}  // namespace game
