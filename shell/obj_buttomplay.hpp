#pragma once
#include "shell/overlay_item.hpp"

namespace game {

// The resume button of the pause screen and the next-level button after a won
// level: the same request, which the overlay tells apart.
class obj_buttomplay final : public Object<obj_buttomplay, OverlayItem> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_buttomplay"};
    using Object::Object;

    void onCreate() override;
    void onPress() override;
};

}  // namespace game
