#pragma once
#include "shell/delayed_button.hpp"
#include "shell/overlay_item.hpp"

namespace game {

// The retry button after a lost level: shown pressed, it asks for the retry
// 3 frames after the last press.
class obj_restart final : public Object<obj_restart, DelayedButton<OverlayItem>> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_restart"};
    using Object::Object;

    void onCreate() override;
    void onPress() override;

private:
    void act() override;
};

}  // namespace game
