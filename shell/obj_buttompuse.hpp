#pragma once
#include "common/game_object.hpp"

namespace game {

// The play screen's pause button: opens the overlay as a pause screen.
class obj_buttompuse final : public Object<obj_buttompuse> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_buttompuse"};
    using Object::Object;

    void onCreate() override;
    void onPress() override;
};

}  // namespace game
