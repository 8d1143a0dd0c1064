#pragma once
#include "common/game_object.hpp"

namespace game {

// The level select's next-page button; on the last page a press only clicks.
class obj_next final : public Object<obj_next> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_next"};
    using Object::Object;

    void onCreate() override;
    void onPress() override;
};

}  // namespace game
