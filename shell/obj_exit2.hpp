#pragma once
#include "shell/overlay_item.hpp"

namespace game {

// The pause screen's quit button: it ends the game at once.
class obj_exit2 final : public Object<obj_exit2, OverlayItem> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_exit2"};
    using Object::Object;

    void onCreate() override;
    void onPress() override;
};

}  // namespace game
